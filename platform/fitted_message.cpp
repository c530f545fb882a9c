#include "platform/fitted_message.h"

#include <QFontMetrics>
#include <QStringList>
#include <QTextLayout>
#include <algorithm>

namespace platform::internal {

namespace {

// What a message box takes around its text: its margins and the button row, and the
// window manager's title bar above it.
constexpr int SideMargins = 60;
constexpr int ButtonsAndTitle = 140;
// A message box widens to half the screen, and to no more than 500 pixels, before it
// wraps its text at blanks; a word wider than that widens it further, up to the whole of a
// small screen or to the screen less 480 pixels, at most 1000, on a larger one.
constexpr int WrapWidth = 500;
constexpr int SmallScreen = 1024;
constexpr int WidestBox = 1000;
// A name in quotes may take two lines before it is shortened.
constexpr int NameLines = 2;

const QChar Ellipsis(0x2026);

bool isBlank(QChar c) { return c == ' ' || c == '\n' || c == '\t'; }

// Each part between a pair of double quotes that is wider than it may be, shortened to a line.
QString shortenQuotedNames(const QString& text, const QFontMetrics& metrics, int widest,
                           int lineWidth)
{
    QString out;
    qsizetype at = 0;
    for (;;) {
        const qsizetype open = text.indexOf('"', at);
        const qsizetype close = open < 0 ? -1 : text.indexOf('"', open + 1);
        if (close < 0) {
            out += text.mid(at);
            return out;
        }
        const QString name = text.mid(open + 1, close - open - 1);
        out += text.mid(at, open + 1 - at);
        out += metrics.horizontalAdvance(name) > widest
                   ? metrics.elidedText(name, Qt::ElideMiddle, lineWidth)
                   : name;
        out += '"';
        at = close + 1;
    }
}

// Each word (a run without blanks) wider than the box can grow, shortened to a line.
QString shortenWords(const QString& text, const QFontMetrics& metrics, int widest,
                     int lineWidth)
{
    QString out;
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype end = at;
        const bool blank = isBlank(text[at]);
        while (end < text.size() && isBlank(text[end]) == blank)
            ++end;
        const QString part = text.mid(at, end - at);
        out += !blank && metrics.horizontalAdvance(part) > widest
                   ? metrics.elidedText(part, Qt::ElideMiddle, lineWidth)
                   : part;
        at = end;
    }
    return out;
}

// The lines that the text wraps into at that width.
QStringList wrappedLines(const QString& text, const QFont& font, int lineWidth)
{
    QStringList lines;
    for (const QString& paragraph : text.split('\n')) {
        QTextLayout layout(paragraph, font);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(lineWidth);
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        if (paragraph.isEmpty())
            lines << QString();
    }
    return lines;
}

} // namespace

QString fittedMessage(const QString& text, const QFont& font, const QSize& available)
{
    const QFontMetrics metrics(font);
    const int screenWidth = available.width();
    const int lineWidth = std::max(100, std::min(screenWidth / 2, WrapWidth) - SideMargins);
    const int widestLine = std::max(
        lineWidth, (screenWidth <= SmallScreen ? screenWidth
                                               : std::min(screenWidth - 480, WidestBox)) -
                       SideMargins);
    const int maxLines =
        std::max(3, (available.height() - ButtonsAndTitle) / std::max(1, metrics.lineSpacing()));

    QString fitted = shortenQuotedNames(text, metrics, NameLines * lineWidth, lineWidth);
    fitted = shortenWords(fitted, metrics, widestLine, lineWidth);

    const QStringList lines = wrappedLines(fitted, font, lineWidth);
    if (lines.size() <= maxLines)
        return fitted;
    const qsizetype tail = (maxLines - 1) / 3;
    const qsizetype head = maxLines - 1 - tail;
    QStringList kept = lines.mid(0, head);
    kept << QString(Ellipsis);
    kept << lines.mid(lines.size() - tail);
    return kept.join('\n');
}

} // namespace platform::internal
