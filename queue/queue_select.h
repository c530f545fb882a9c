#pragma once
// "Queue Select": the user collects the files of a new queue from any folder but the queue
// folder; "Ok" copies them into the queue folder and hands the queue to the main window.
#include "platform/controls.h"
#include "platform/lists.h"

namespace quavelin {

class QueueSelect : public platform::Form {
public:
    QueueSelect();

    void Form_Load() override;
    void Drive1_Change();
    void Dir1_Change();
    void File1_Click();
    void List1_Click();
    void Command4_Click();   // "Add All"
    void Command3_Click();   // "Remove All"
    void Command2_Click();   // "Cancel"
    void Command1_Click();   // "Ok": the queue commit

    platform::DriveList Drive1{*this, {0, 0, 2535, 315}};
    platform::DirList Dir1{*this, {0, 360, 2535, 1830}};
    platform::FileList File1{*this, {2640, 0, 4335, 2205}};
    platform::ListBox List1{*this, {0, 2280, 5175, 1425}};
    platform::CommandButton Command4{*this, {5160, 2280, 1815, 375}, "Add All"};
    platform::CommandButton Command3{*this, {5160, 2640, 1815, 375}, "Remove All"};
    platform::CommandButton Command1{*this, {5160, 3000, 1815, 375}, "Ok"};
    platform::CommandButton Command2{*this, {5160, 3360, 1815, 375}, "Cancel"};
    platform::TextBox Text1{*this, {0, 3720, 6975, 375}, "Files Selected  0"};
    platform::ProgressBar ProgressBar1{*this, {0, 4080, 6975, 255}};

private:
    void bindEvents();
    void showCount();   // the count text, "Files Selected  N"
};

} // namespace quavelin
