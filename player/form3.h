#pragma once
// The main window: browsing lists, the transport bar, the toolbar, and the hidden Type and
// Options panels, launcher buttons and menus that hold state and serve the toolbar.
#include "platform/controls.h"
#include "platform/lists.h"
#include "platform/menu.h"
#include "platform/mmcontrol.h"

#include <string>

namespace quavelin {

class Form3 : public platform::Form {
public:
    Form3();

    // Lifecycle (form3.cpp)
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& Cancel) override;

    // Browsing and loading (browsing.cpp)
    void Drive1_Change();
    void Dir1_Change();
    void File1_Click();

    // Media types and the two panels (media_types.cpp)
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Option5_Click();
    void PopW_Click();
    void PopM_Click();
    void PopA_Click();
    void PopAll_Click();
    void PopCD_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();

    // Auto-play timer and options (autoplay.cpp)
    void Timer1_Timer();
    void AR_Click();
    void AF_Click();
    void LP_Click();
    void MMControl1_StopClick(int Cancel);

    // Toolbar zones and launchers (toolbar.cpp)
    void Label2_Click();
    void Label3_Click();
    void Label4_Click();
    void Label5_Click();
    void Label6_Click();
    void Label7_Click();
    void Command1_Click();
    void Command2_Click();
    void Command9_Click();

    // Context help (help.cpp)
    void Dir1_MouseDown(int Button, int Shift, double X, double Y);
    void File1_MouseDown(int Button, int Shift, double X, double Y);
    void Check1_MouseDown(int Button, int Shift, double X, double Y);
    void Check2_MouseDown(int Button, int Shift, double X, double Y);
    void Check3_MouseDown(int Button, int Shift, double X, double Y);
    void Option1_MouseDown(int Button, int Shift, double X, double Y);
    void Option2_MouseDown(int Button, int Shift, double X, double Y);
    void Command1_MouseDown(int Button, int Shift, double X, double Y);
    void Command2_MouseDown(int Button, int Shift, double X, double Y);
    void What_Click();

    // The play queue (queue_start.cpp)
    void Command7_Click();
    void Command8_Click();

    // Controls, in twips within the client area (the panels and launcher buttons lie to
    // the right of it, out of view).
    platform::DriveList Drive1{*this, {0, 0, 1695, 315}};
    platform::DirList Dir1{*this, {0, 360, 1695, 1155}};
    platform::FileList File1{*this, {1680, 0, 2385, 1230}};
    platform::Label Label1{*this, {1740, 255, 1410, 210}, "Cd-Rom Audio"};
    platform::Image Image1{*this, {2775, 720, 480, 480}, "cd"};
    platform::MMControl MMControl1{*this, {1695, 1215, 2370, 330}};
    platform::PictureBox Picture1{*this, {0, 1560, 4080, 510}, "toolbar"};
    platform::Label Label2{Picture1, {0, 0, 570, 495}};
    platform::Label Label3{Picture1, {675, -15, 495, 495}};
    platform::Label Label4{Picture1, {1440, 0, 495, 495}};
    platform::Label Label5{Picture1, {2040, 0, 495, 495}};
    platform::Label Label6{Picture1, {2760, 0, 495, 495}};
    platform::Label Label7{Picture1, {3360, 0, 615, 495}};
    platform::CommandButton Command5{*this, {4335, 15, 780, 240}, "Options"};
    platform::CommandButton Command1{*this, {4335, 375, 780, 255}, "Refresh"};
    platform::CommandButton Command2{*this, {4335, 735, 780, 255}, "Mixer"};
    platform::CommandButton Command4{*this, {4320, 1080, 780, 225}, "Type"};
    platform::CommandButton Command9{*this, {5265, 1290, 1050, 225}, "Info"};
    platform::CommandButton Command7{*this, {4320, 1395, 780, 255}, "Queue"};
    platform::CommandButton Command8{*this, {4335, 1740, 1050, 225}, "Queue Wait"};
    platform::Frame Frame1{*this, {6765, 45, 1410, 1920}, "Type:"};
    platform::OptionButton Option1{Frame1, {90, 180, 1140, 255}, "Wave Files"};
    platform::OptionButton Option2{Frame1, {90, 390, 1230, 255}, "Midi Files"};
    platform::OptionButton Option3{Frame1, {90, 630, 1275, 195}, "Avi Files"};
    platform::OptionButton Option4{Frame1, {90, 840, 1260, 195}, "Cd Audio"};
    platform::OptionButton Option5{Frame1, {105, 1065, 1260, 195}, "All"};
    platform::CommandButton Command3{Frame1, {330, 1560, 690, 195}, "OK"};
    platform::Frame Frame2{*this, {8325, -30, 2010, 1470}, "Options"};
    platform::CheckBox Check1{Frame2, {330, 240, 1320, 255}, "Auto Replay"};
    platform::CheckBox Check2{Frame2, {330, 465, 1260, 255}, "Auto Forward"};
    platform::CheckBox Check3{Frame2, {330, 705, 1455, 255}, "Loop Play"};
    platform::CommandButton Command6{Frame2, {555, 1110, 750, 210}, "Ok"};
    platform::Timer Timer1{*this, 100, true};

    // Menus, never in a menu bar: each is popped up.
    platform::Menu Help{*this, "Help"};
    platform::MenuItem What{Help, "What Is This?"};
    platform::Menu FType{*this, "Type"};
    platform::MenuItem PopW{FType, "Show Wave Files"};
    platform::MenuItem PopM{FType, "Show Midi Files"};
    platform::MenuItem PopA{FType, "Show Avi Files"};
    platform::MenuItem PopAll{FType, "Show All Supported Files"};
    platform::MenuItem PopCD{FType, "Show CD Audio Player"};
    platform::Menu Options{*this, "Options"};
    platform::MenuItem AR{Options, "Auto-Replay"};
    platform::MenuItem AF{Options, "Auto-Forward"};
    platform::MenuItem LP{Options, "Loop-Play"};

    // Form-level variables.
    double InitialHeight = 0;   // the largest outer height the window may take
    double InitialWidth = 0;    // the largest outer width
    int HelpTopic = 0;          // the help topic of the control last pressed, 0 to 9
    bool AskAutoOff = true;     // whether the question about turning auto-play off is asked

private:
    void bindEvents();
    // What every file type does: stop and close, the file list on the pattern and shown,
    // the three lists enabled, the CD picture and label hidden, the device type cleared.
    void showFileType(const char* pattern);
    void openAudioCd();   // the CD picture in the file list's place, the disc open, stopped
    void startFromCommandLine();
    void startFile(const std::string& commandLine);
};

} // namespace quavelin
