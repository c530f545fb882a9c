#pragma once
// The program's windows by name, and its module-level variables.
#include "platform/form.h"

namespace quavelin {

class Form1;
class Form2;
class Form3;
class Form6;
class Form7;
class QueueSelect;

namespace forms {
extern platform::FormRef<Form6> Form6;              // the hidden start-up window
extern platform::FormRef<Form2> Form2;              // the splash
extern platform::FormRef<Form3> Form3;              // the main window
extern platform::FormRef<Form7> Form7;              // "Quavelin Information"
extern platform::FormRef<Form1> Form1;              // "Midi Reset Utility"
extern platform::FormRef<QueueSelect> QueueSelect;  // "Queue Select"
} // namespace forms

// 1 when the queue window's "Ok" has just ended; the main window's timer resets it.
extern int QueueReady;
// True once the first file selection after a command-line start has closed the splash.
extern bool SplashClosed;

// Starts the program: loads the start-up window, which shows the splash.
void startProgram();
// Drops every window and clears the module-level variables (tests start afresh with it).
void resetProgram();

} // namespace quavelin
