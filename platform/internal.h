#pragma once
// Helpers shared inside the toolkit; they speak Qt and never leave platform/.
#include <QString>
#include <string>

class QButtonGroup;
class QWidget;

namespace platform::internal {

inline QString qs(const std::string& text) { return QString::fromStdString(text); }
inline std::string ss(const QString& text) { return text.toStdString(); }

// The one group of option buttons of a container.
QButtonGroup* optionGroup(QWidget* holder);

} // namespace platform::internal
