#pragma once
// The faces the windows name, which a Linux desktop lacks, and the free faces of close
// metrics that are drawn in their place; setup installs the packages that hold them.
#include <span>

namespace platform {

struct FontSubstitute {
    const char* named;     // the face a window names
    const char* drawnIn;   // the free face drawn instead
    const char* package;   // the Debian package that holds it
};

std::span<const FontSubstitute> fontSubstitutes();

// Draws every named face in its substitute and makes the windows' base font the classic
// 8.25 point MS Sans Serif. Called once, after the application object exists.
void useWindowFonts();

} // namespace platform
