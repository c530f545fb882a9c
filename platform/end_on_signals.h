#pragma once
// The end of the program when it is asked from outside: SIGTERM, SIGINT and SIGHUP.

namespace platform {

// From now on each of the three signals ends the program the way closing its windows
// does: an open message box or menu is answered as Escape answers it, every loaded window
// runs its Unload handling and closes, and the program ends. Should that not be done
// within a moment (a long copy under way), or should a second signal come, the files still
// being written are removed and the signal ends the program at once. A signal that was
// ignored when this is called (as under nohup) stays ignored.
void endOnSignals();
// The signal that asked the program to end; 0 when none did.
int endingSignal();
// After an end that a signal asked for, ends the process by that signal, as whoever sent
// it expects; returns when no signal asked.
void finishEndingSignal();

} // namespace platform
