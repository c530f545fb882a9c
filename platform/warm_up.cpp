#include "platform/warm_up.h"

#include "platform/artwork.h"
#include "platform/internal.h"
#include "platform/media/engine.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QTimer>
#include <QWidget>

#include <thread>

namespace platform {

namespace {

// What the first main window would otherwise pay for: the icon theme's first look-up (the
// lists' drive and folder icons), the artwork drawn, and the font engine of the windows'
// font.
void prepareLooks()
{
    for (const auto icon : {QStyle::SP_DriveHDIcon, QStyle::SP_DirOpenIcon, QStyle::SP_DirIcon})
        internal::styleIcon(icon);
    for (const QFileInfo& art : QDir(":/art").entryInfoList(QDir::Files))
        internal::picture(internal::ss(art.completeBaseName()));
    QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("Quavelin"));
}

} // namespace

// Waits for the first window's first paint, so that the window is on the screen before
// the looks are prepared.
struct WarmUp::Impl : QObject {
    std::thread engine;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            const auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->isWindow()) {
                qApp->removeEventFilter(this);
                QTimer::singleShot(0, this, [] { prepareLooks(); });
            }
        }
        return false;
    }
};

WarmUp::WarmUp() : d(std::make_unique<Impl>())
{
    // The engine starts from any thread; the first open waits for it if it is still going.
    d->engine = std::thread([] { media::ensureEngine(); });
    qApp->installEventFilter(d.get());
}

WarmUp::~WarmUp()
{
    if (d->engine.joinable())
        d->engine.join();
}

} // namespace platform
