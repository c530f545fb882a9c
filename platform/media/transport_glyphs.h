#pragma once
// The transport bar's pictures: simple glyphs painted here, black when a button can be
// pressed and grey when it cannot, like the classic multimedia buttons.
#include "platform/transport_button.h"

#include <QIcon>

namespace platform::media {

QIcon transportGlyph(TransportButton button);

} // namespace platform::media
