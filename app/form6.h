#pragma once
// The hidden start-up window: its load shows the splash; it is never shown itself.
#include "platform/form.h"

namespace quavelin {

class Form6 : public platform::Form {
public:
    Form6();
    void Form_Load() override;
};

} // namespace quavelin
