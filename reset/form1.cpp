#include "reset/form1.h"

namespace quavelin {

namespace {
platform::FormSpec resetWindow()
{
    platform::FormSpec spec;
    spec.caption = "Midi Reset Utility";
    spec.place = {2310, 1890, 2520, 1230};
    return spec;
}
} // namespace

Form1::Form1() : platform::Form(resetWindow()) {}

} // namespace quavelin
