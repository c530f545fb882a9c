#include "platform/artwork.h"

#include "platform/internal.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace platform::internal {

QPixmap picture(const std::string& name)
{
    const QString svg = ":/art/" + qs(name) + ".svg";
    if (QFile::exists(svg)) {
        QSvgRenderer renderer(svg);
        const QSize size = renderer.defaultSize();
        QPixmap pixmap(size.isValid() ? size : QSize(32, 32));
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        return pixmap;
    }
    return QPixmap(":/art/" + qs(name) + ".png");
}

} // namespace platform::internal
