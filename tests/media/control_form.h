#pragma once
// A window holding one multimedia control, as the main window and the reset window do.
#include "platform/form.h"
#include "platform/mmcontrol.h"

namespace media_fixture {

inline platform::FormSpec controlFormSpec()
{
    platform::FormSpec spec;
    spec.caption = "Transport";
    spec.place = {0, 0, 4000, 1000};
    return spec;
}

struct ControlForm : platform::Form {
    ControlForm() : platform::Form(controlFormSpec()) {}
    platform::MMControl MMControl1{*this, {100, 100, 2370, 330}};
};

} // namespace media_fixture
