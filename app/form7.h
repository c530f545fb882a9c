#pragma once
// "Quavelin Information": the title, the version and the release line; "Ok" closes it.
#include "platform/controls.h"

namespace quavelin {

class Form7 : public platform::Form {
public:
    Form7();
    void Form_Load() override;
    void Command2_Click();

    platform::Label Label1{*this, {-30, -60, 3240, 570}, "Quavelin"};
    platform::Label Label3{*this, {420, 915, 4635, 285}};
    platform::Label Label4{*this, {195, 1230, 5115, 240}, "THIS IS A FINAL BETA RELEASE"};
    platform::CommandButton Command2{*this, {2025, 1545, 2550, 240}, "Ok"};
};

} // namespace quavelin
