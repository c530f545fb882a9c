/*
 * Paints each glyph twice on a transparent pixmap, black and grey, and packs the pair into an
 * icon, from which Qt takes the picture that suits the button's enabled state. The shapes are
 * filled polygons, rectangles and ellipses without outlines, so their coordinates are their exact
 * extent.
 */
#include "platform/media/transport_glyphs.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

namespace platform::media {

namespace {

constexpr int Size = 16;

// Drawn on a 16 x 16 grid.
void paintGlyph(QPainter& p, TransportButton button)
{
    // Spans y 3 to 13 with its tip at 8, as tall as bar(): Play runs from x 5 to a tip at 12.
    auto triangleRight = [&](double left, double width) {
        p.drawPolygon(QPolygonF({QPointF(left, 3), QPointF(left + width, 8), QPointF(left, 13)}));
    };
    auto triangleLeft = [&](double right, double width) {
        p.drawPolygon(
            QPolygonF({QPointF(right, 3), QPointF(right - width, 8), QPointF(right, 13)}));
    };
    auto bar = [&](double left, double width) { p.drawRect(QRectF(left, 3, width, 10)); };
    using enum TransportButton;
    switch (button) {
    // The triangle's tip lies at 12 - 7 = 5, just where the bar from 3 to 5 ends.
    case Prev: bar(3, 2); triangleLeft(12, 7); break;
    case Next: triangleRight(4, 7); bar(11, 2); break;
    case Play: triangleRight(5, 7); break;
    case Pause: bar(4, 3); bar(9, 3); break;
    case Back: triangleLeft(8, 5); triangleLeft(13, 5); break;
    case Step: triangleRight(3, 5); triangleRight(8, 5); break;
    case Stop: p.drawRect(QRectF(4, 4, 8, 8)); break;
    case Record: p.drawEllipse(QRectF(4, 4, 8, 8)); break;
    case Eject:
        p.drawPolygon(QPolygonF({QPointF(3, 9), QPointF(8, 3), QPointF(13, 9)}));
        p.drawRect(QRectF(3, 11, 10, 2));
        break;
    }
}

QPixmap glyph(TransportButton button, const QColor& colour)
{
    QPixmap picture(Size, Size);
    // A new pixmap's contents are undefined until filled.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Record is dark red when enabled; the grey passed for the disabled picture is what tells the
    // two apart.
    p.setBrush(button == TransportButton::Record && colour != Qt::gray ? QColor(160, 0, 0) : colour);
    paintGlyph(p, button);
    return picture;
}

} // namespace

QIcon transportGlyph(TransportButton button)
{
    QIcon icon;
    icon.addPixmap(glyph(button, Qt::black), QIcon::Normal);
    icon.addPixmap(glyph(button, Qt::gray), QIcon::Disabled);
    return icon;
}

} // namespace platform::media
