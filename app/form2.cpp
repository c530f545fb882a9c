#include "app/form2.h"

#include "app/program.h"
#include "platform/app.h"
#include "player/form3.h"

namespace quavelin {

namespace {

platform::FormSpec splashWindow()
{
    platform::FormSpec spec;
    spec.caption = "Quavelin";
    spec.place = {960, 4410, 9600, 3630};
    spec.border = platform::BorderStyle::None;
    spec.showInTaskbar = false;
    return spec;
}

// The mark's four characters were drawn in a symbol font as codes 193, 121, 98 and 49:
// the black-letter I, psi, beta and the digit one, written here as those characters.
const char* const DecorativeMark = "\u2111\u03C8\u03B2" "1";
// Not "Symbol": on Linux that name finds a symbol-encoded font (Standard Symbols PS) that
// draws Latin codes as Greek and leaves the real Greek characters blank. The symbol
// font's glyphs follow the Times design; a Times face draws the four within the label.
const char* const MarkFont = "Times New Roman";

} // namespace

Form2::Form2() : platform::Form(splashWindow())
{
    Label1.setFont({"Arial", 9.75, true, true});
    Label1.setForeColor({0, 0, 0});
    Label2.setFont({"Arial", 9.75, true, true});
    Label7.setFont({MarkFont, 20.25, true, true});
    Label7.setForeColor({0, 0, 192});
    Label7.setCaption(DecorativeMark);
    Timer1.Tick = [this] { Timer1_Timer(); };
}

void Form2::Form_Load()
{
    setTop(platform::screen::Height() / 2 - Height() / 2);
    setLeft(platform::screen::Width() / 2 - Width() / 2);
    Label2.setCaption("Version:  " + platform::CStr(platform::app::Major()) + "." +
                      platform::CStr(platform::app::Minor()) + "." +
                      platform::CStr(platform::app::Revision()));
}

void Form2::Timer1_Timer() { forms::Form3.Show(); }

} // namespace quavelin
