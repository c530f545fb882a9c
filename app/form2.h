#pragma once
// The splash: artwork, "Processing Midi, Please Wait..." and the version; one second
// later its timer shows the main window.
#include "platform/controls.h"

namespace quavelin {

class Form2 : public platform::Form {
public:
    Form2();
    void Form_Load() override;
    void Timer1_Timer();

    platform::PictureBox Picture1{*this, {0, 0, 9615, 3615}, "splash"};
    platform::Label Label1{Picture1, {0, 3360, 3015, 855}, "Processing Midi, Please Wait..."};
    platform::Label Label2{Picture1, {7560, 3360, 2055, 255}};
    platform::Label Label7{Picture1, {8520, 480, 1095, 495}};
    platform::Timer Timer1{*this, 1000, true};
};

} // namespace quavelin
