// The toolbar's six zones and the launcher buttons behind them.
#include "player/form3.h"

#include "app/program.h"
#include "platform/app.h"
#include "platform/dialogs.h"
#include "platform/error.h"

#include <array>
#include <string>

namespace quavelin {

namespace {

// The desktop's volume controls, the first one found preferred.
constexpr std::array<const char*, 3> volumeControls = {"pavucontrol", "pavucontrol-qt",
                                                       "pwvucontrol"};

std::string volumeControlNames()
{
    return std::string(volumeControls[0]) + ", " + volumeControls[1] + " and " +
           volumeControls[2];
}

// Starts the first volume control that can be started, and says so when none can. It never
// waits for the program, nor looks whether one runs already.
void startVolumeControl()
{
    std::string firstFailure;
    for (const char* program : volumeControls) {
        if (!platform::FoundOnPath(program))
            continue;
        try {
            platform::Shell(program);
            return;
        } catch (const platform::Error& e) {
            if (firstFailure.empty())
                firstFailure = e.what();
        }
    }
    if (firstFailure.empty())
        platform::MsgBox("No volume control was found. Quavelin looked for " +
                         volumeControlNames() + "; install one of them to set the volume.");
    else
        platform::MsgBox("No volume control could be started. Quavelin tried " +
                         volumeControlNames() + ". " + firstFailure);
}

} // namespace

// The zones: the two hidden menus, then the buttons' own click handling.
void Form3::Label2_Click() { platform::PopupMenu(Options); }
void Form3::Label3_Click() { platform::PopupMenu(FType); }
void Form3::Label4_Click() { Command2_Click(); }
void Form3::Label5_Click() { Command1_Click(); }
void Form3::Label6_Click() { Command7_Click(); }
void Form3::Label7_Click() { Command9_Click(); }

// "Refresh": the reset utility, loaded afresh unless it is open already.
void Form3::Command1_Click() { forms::Form1.Show(); }

// "Mixer"
void Form3::Command2_Click() { startVolumeControl(); }

// "Info"
void Form3::Command9_Click() { forms::Form7.Show(); }

} // namespace quavelin
