// The toolbar's six zones and the launcher buttons behind them.
#include "player/form3.h"

namespace quavelin {

void Form3::Label2_Click() {}
void Form3::Label3_Click() {}
void Form3::Label4_Click() {}
void Form3::Label5_Click() {}
void Form3::Label6_Click() {}
void Form3::Label7_Click() {}
void Form3::Command1_Click() {}
void Form3::Command2_Click() {}
void Form3::Command9_Click() {}

} // namespace quavelin
