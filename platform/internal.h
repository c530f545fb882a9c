#pragma once
// Helpers shared inside the toolkit; they speak Qt and never leave platform/.
#include <QPixmap>
#include <QString>
#include <string>

class QButtonGroup;
class QWidget;

namespace platform::internal {

inline QString qs(const std::string& text) { return QString::fromStdString(text); }
inline std::string ss(const QString& text) { return text.toStdString(); }

// A picture of the program's artwork by name ("cd" is ":/art/cd.svg"), at its natural size.
QPixmap picture(const std::string& name);
// The one group of option buttons of a container.
QButtonGroup* optionGroup(QWidget* holder);

} // namespace platform::internal
