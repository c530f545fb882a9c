#pragma once
// Helpers shared inside the toolkit; they speak Qt and never leave platform/.
#include <QIcon>
#include <QStyle>
#include <QString>
#include <string>

class QButtonGroup;
class QWidget;

namespace platform::internal {

inline QString qs(const std::string& text) { return QString::fromStdString(text); }
inline std::string ss(const QString& text) { return text.toStdString(); }

// One of the style's icons (a drive, a folder), made once a run: the style reads its
// pictures anew at every request.
QIcon styleIcon(QStyle::StandardPixmap which);
// The one group of option buttons of a container.
QButtonGroup* optionGroup(QWidget* holder);

} // namespace platform::internal
