/*
 * Builds a small information window: the constructor hands caption and placement to the base form
 * and wires the button, loading fills in the version text, and a click unloads the window.
 */
#include "app/form7.h"

#include "platform/app.h"

namespace quavelin {

namespace {
platform::FormSpec informationWindow()
{
    platform::FormSpec spec;
    spec.caption = "Quavelin Information";
    spec.place = {1140, 1515, 4575, 1800};
    return spec;
}
} // namespace

// The base form is constructed before the member labels and button that take it as parent, so
// their fonts and click handler are set here in the body, once they exist.
Form7::Form7() : platform::Form(informationWindow())
{
    // Named 27.75 point; the largest size at which its substitute's "Q" ends inside the label.
    Label1.setFont({"Excalibur Script", 25, true, true});
    Label3.setFont({"Americana BT", 9.75, true, false});
    Label4.setFont({"Arial Rounded MT Bold", 12, true, false});
    Command2.Click = [this] { Command2_Click(); };
    setTabOrder({&Command2});
}

void Form7::Form_Load()
{
    using platform::Str;
    Label3.setCaption("Version " + Str(platform::app::Major()) + "." +
                      Str(platform::app::Minor()) + "." + Str(platform::app::Revision()));
}

void Form7::Command2_Click() { Unload(); }

} // namespace quavelin
