#pragma once
// Draws an SVG picture into an image of a given size on a clear ground: how the desktop
// icons are drawn at build time, and how the tests look at the artwork, so both see the
// same pixels.
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QSvgRenderer>

namespace art {

inline QImage drawSvg(QSvgRenderer& renderer, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    return image;
}

} // namespace art
