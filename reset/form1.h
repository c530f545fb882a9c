#pragma once
// "Midi Reset Utility": pick a reset, press "Reset"; the reset song plays through the
// window's own multimedia control while the gauge counts to 100 and "DONE" appears.
#include "platform/controls.h"
#include "platform/mmcontrol.h"

#include <string>

namespace quavelin {

class Form1 : public platform::Form {
public:
    Form1();
    void Form_Load() override;
    void Command2_Click();
    void Timer1_Timer();

    // Controls, in twips within the client area; Frame1 lies within the gauge. The disabled
    // caption-less Command1 only frames the gauge, which is made after it so lies in front.
    platform::CommandButton Command1{*this, {0, 0, 1215, 975}, ""};
    platform::Gauge Gauge1{*this, {45, 75, 1125, 870}};
    platform::Frame Frame1{Gauge1, {135, 30, 840, 270}, "DONE"};
    platform::OptionButton Option1{*this, {1245, 75, 1275, 240}, "General Midi"};
    platform::OptionButton Option2{*this, {1245, 360, 1245, 195}, "Yamaha (XG)"};
    platform::OptionButton Option3{*this, {1245, 645, 1290, 210}, "GS Roland"};
    platform::OptionButton Option4{*this, {1245, 915, 1305, 195}, "Patch Reset", true};
    platform::CommandButton Command2{*this, {0, 975, 1200, 240}, "Reset"};
    platform::Timer Timer1{*this, 1, false};
    // Its own device, separate from the main window's; right of the client area.
    platform::MMControl MMControl1{*this, {3510, 195, 3540, 330}};

    // Form-level variables.
    std::string AppFolder;   // the program folder, read once at load
};

} // namespace quavelin
