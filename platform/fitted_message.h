#pragma once
// A message made to fit its box on the screen. Inside the toolkit only: it speaks Qt.
#include <QFont>
#include <QSize>
#include <QString>

namespace platform::internal {

// The message shortened so that a message box showing it in that font fits a screen area
// of that size, buttons included: a name (a part in double quotes, or a word) too long
// for one line keeps its start and its end with "…" in its middle, and when the lines are
// still too many for the height, those in the middle give way to one "…". A message that
// fits comes back as it is.
QString fittedMessage(const QString& text, const QFont& font, const QSize& available);

} // namespace platform::internal
