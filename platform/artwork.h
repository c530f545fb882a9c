#pragma once
// The program's artwork as pictures for windows, picture boxes and images; speaks Qt and
// never leaves platform/.
#include <QPixmap>
#include <string>

namespace platform::internal {

// A picture of the program's artwork by name ("cd" is ":/art/cd.svg"), at its natural size.
QPixmap picture(const std::string& name);

} // namespace platform::internal
