// The toolbar's six zones and the launcher buttons behind them.
#include "player/form3.h"

#include "app/program.h"
#include "platform/dialogs.h"
#include "player/volume_control.h"

namespace quavelin {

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
