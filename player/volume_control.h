#pragma once
// Starting the desktop's volume control for the "Mixer" button.

namespace quavelin {

// Starts the first volume control that is installed and starts: the stand-alone mixers,
// then the sound settings of the desktop that XDG_CURRENT_DESKTOP names, then those of any
// other desktop. Says so in a message box, naming what was looked for, when none starts.
// Never waits for the program, nor looks whether one runs already.
void startVolumeControl();

} // namespace quavelin
