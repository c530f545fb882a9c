#pragma once
// The transport bar's pictures: simple glyphs painted here, black when a button can be
// pressed and grey when it cannot, like the classic multimedia buttons.
#include <QIcon>

namespace platform::media {

// button: 0 previous, 1 next, 2 play, 3 pause, 4 back, 5 step, 6 stop, 7 record, 8 eject.
QIcon transportGlyph(int button);

} // namespace platform::media
