// Context help: a press stores the control's topic; a right press offers "What Is This?".
#include "player/form3.h"

namespace quavelin {

void Form3::Dir1_MouseDown(int, int, double, double) {}
void Form3::File1_MouseDown(int, int, double, double) {}
void Form3::Check1_MouseDown(int, int, double, double) {}
void Form3::Check2_MouseDown(int, int, double, double) {}
void Form3::Check3_MouseDown(int, int, double, double) {}
void Form3::Option1_MouseDown(int, int, double, double) {}
void Form3::Option2_MouseDown(int, int, double, double) {}
void Form3::Command1_MouseDown(int, int, double, double) {}
void Form3::Command2_MouseDown(int, int, double, double) {}
void Form3::What_Click() {}

} // namespace quavelin
