/*
 * Paints the transport pictures from triangles, bars and a circle. transportGlyph asks for each
 * glyph twice, in black for the normal state and in grey for the disabled one, and Qt picks
 * between them as the button is enabled or not. A number outside 0 to 8 gives a blank picture.
 */
#include "platform/media/transport_glyphs.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

namespace platform::media {

namespace {

constexpr int Size = 16;

// Drawn on a 16 x 16 grid.
void paintGlyph(QPainter& p, int button)
{
    // left is the upright edge and the tip lies width further on: (5, 7) runs from x 5 to a tip at
    // 12.
    auto triangleRight = [&](double left, double width) {
        p.drawPolygon(QPolygonF({QPointF(left, 3), QPointF(left + width, 8), QPointF(left, 13)}));
    };
    auto triangleLeft = [&](double right, double width) {
        p.drawPolygon(
            QPolygonF({QPointF(right, 3), QPointF(right - width, 8), QPointF(right, 13)}));
    };
    auto bar = [&](double left, double width) { p.drawRect(QRectF(left, 3, width, 10)); };
    switch (button) {
    // The tip lands at 12 - 7 = 5, just where the bar from 3 to 5 ends.
    case 0: bar(3, 2); triangleLeft(12, 7); break;               // previous
    case 1: triangleRight(4, 7); bar(11, 2); break;              // next
    case 2: triangleRight(5, 7); break;                          // play
    case 3: bar(4, 3); bar(9, 3); break;                         // pause
    case 4: triangleLeft(8, 5); triangleLeft(13, 5); break;      // back
    case 5: triangleRight(3, 5); triangleRight(8, 5); break;     // step
    case 6: p.drawRect(QRectF(4, 4, 8, 8)); break;               // stop
    case 7: p.drawEllipse(QRectF(4, 4, 8, 8)); break;            // record
    case 8:                                                      // eject
        p.drawPolygon(QPolygonF({QPointF(3, 9), QPointF(8, 3), QPointF(13, 9)}));
        p.drawRect(QRectF(3, 11, 10, 2));
        break;
    default: break;
    }
}

QPixmap glyph(int button, const QColor& colour)
{
    QPixmap picture(Size, Size);
    // A new pixmap's contents are undefined until filled.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // An outline would make the shapes wider than their grid figures.
    p.setPen(Qt::NoPen);
    // Record is dark red when it can be pressed, but grey like the rest when disabled.
    p.setBrush(button == 7 && colour != Qt::gray ? QColor(160, 0, 0) : colour);
    paintGlyph(p, button);
    return picture;
}

} // namespace

QIcon transportGlyph(int button)
{
    QIcon icon;
    icon.addPixmap(glyph(button, Qt::black), QIcon::Normal);
    icon.addPixmap(glyph(button, Qt::gray), QIcon::Disabled);
    return icon;
}

} // namespace platform::media
