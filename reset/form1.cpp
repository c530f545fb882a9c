#include "reset/form1.h"

#include "platform/app.h"

namespace quavelin {

namespace {

platform::FormSpec resetWindow()
{
    platform::FormSpec spec;
    spec.caption = "Midi Reset Utility";
    spec.place = {2310, 1890, 2520, 1230};
    return spec;
}

// Each option's reset song, a file in the program folder.
struct ResetSong {
    platform::OptionButton Form1::*option;
    const char* fileName;
};
constexpr ResetSong resetSongs[] = {
    {&Form1::Option1, "GM_RESET.MID"},
    {&Form1::Option2, "XG_RESET.MID"},
    {&Form1::Option3, "GS_RESET.MID"},
    {&Form1::Option4, "PA_RESET.MID"},
};

} // namespace

Form1::Form1() : platform::Form(resetWindow())
{
    setBackColor({0xC0, 0xC0, 0xC0});
    Command1.setEnabled(false);
    Frame1.setVisible(false);
    // Too wide for its box beside the indicator at the base size.
    Option2.setFont({"MS Sans Serif", 7.75});
    Command2.Click = [this] { Command2_Click(); };
    Timer1.Tick = [this] { Timer1_Timer(); };
    setTabOrder({&Option1, &Option2, &Option3, &Option4, &Command2, &MMControl1});
}

void Form1::Form_Load() { AppFolder = platform::app::Path(); }

// Reset: the gauge counts on from where it is (from 0 after "DONE"), and the chosen song
// plays from its beginning. Nothing is checked: a missing song just does not sound.
void Form1::Command2_Click()
{
    Frame1.setVisible(false);
    // Too wide for its box beside the indicator at the base size.
    Option2.setFont({"MS Sans Serif", 7.75});
    Timer1.setEnabled(true);
    for (const ResetSong& song : resetSongs) {
        if ((this->*song.option).Value())
            MMControl1.setFileName(AppFolder + "/" + song.fileName);
    }
    MMControl1.setCommand("Close");
    MMControl1.setCommand("OPEN");
    MMControl1.setCommand("Play");
}

// One gauge step; the step that reaches 100 empties the gauge and shows "DONE".
void Form1::Timer1_Timer()
{
    Gauge1.setValue(Gauge1.Value() + 1);
    if (Gauge1.Value() == 100) {
        Timer1.setEnabled(false);
        Gauge1.setValue(0);
        Frame1.setVisible(true);
    }
}

} // namespace quavelin
