/*
 * Hands start-up on: loading this window, which has no controls, runs Form_Load, which shows the
 * splash through forms::Form2.
 */
#include "app/form6.h"

#include "app/form2.h"
#include "app/program.h"

namespace quavelin {

namespace {
platform::FormSpec startUpWindow()
{
    platform::FormSpec spec;
    spec.caption = "Form6";
    spec.place = {9975, 735, 1560, 360};
    return spec;
}
} // namespace

Form6::Form6() : platform::Form(startUpWindow()) {}

void Form6::Form_Load() { forms::Form2.Show(); }

} // namespace quavelin
