#include "platform/artwork.h"

#include "platform/internal.h"

#include <QFile>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace platform::internal {

QPixmap picture(const std::string& name)
{
    // Drawn once a run: every window's icon is the same picture, and the artwork does not
    // change while the program runs.
    const QString key = "quavelin-art:" + qs(name);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    const QString svg = ":/art/" + qs(name) + ".svg";
    if (QFile::exists(svg)) {
        QSvgRenderer renderer(svg);
        const QSize size = renderer.defaultSize();
        pixmap = QPixmap(size.isValid() ? size : QSize(32, 32));
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
    } else {
        pixmap = QPixmap(":/art/" + qs(name) + ".png");
    }
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace platform::internal
