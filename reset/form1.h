#pragma once
// "Midi Reset Utility" (placeholder until the reset utility lands).
#include "platform/controls.h"

namespace quavelin {

class Form1 : public platform::Form {
public:
    Form1();
};

} // namespace quavelin
