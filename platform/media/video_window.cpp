#include "platform/media/video_window.h"

#include "platform/app.h"
#include "platform/fs.h"
#include "platform/media/sinks.h"
#include "platform/media/video_placement.h"
#include "platform/media/window_test_sink.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace platform::media {

// A bare native window: nothing of the toolkit paints it, so what the engine draws stays.
class VideoWindow::Surface : public QWindow {
public:
    explicit Surface(VideoWindow& owner) : owner_(owner)
    {
        setIcon(QGuiApplication::windowIcon());
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Expose && isExposed() && owner_.exposed)
            owner_.exposed();
        if (event->type() != QEvent::Close)
            return QWindow::event(event);
        // Accepted, the close would destroy the native window under the engine's output.
        event->ignore();
        hide();
        if (owner_.closedByUser)
            owner_.closedByUser();
        return true;
    }

private:
    VideoWindow& owner_;
};

namespace {

Box boxOf(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

} // namespace

VideoWindow::VideoWindow() = default;
VideoWindow::~VideoWindow() = default;

bool VideoWindow::canHoldOutputs()
{
    if (!qGuiApp)
        return false;
    const QString platform = QGuiApplication::platformName();
    return platform == "xcb" || (platform == "offscreen" && testing::windowTestSinkRegistered());
}

void VideoWindow::prepare(const std::string& path)
{
    // An output keeps the window it was handed from one medium to the next; one made anew
    // (after the chosen one failed) asks again.
    if (outputs_ != outputsGeneration()) {
        outputs_ = outputsGeneration();
        taken_ = false;
    }
    if (!canHoldOutputs())
        return;
    if (!surface_)
        surface_ = std::make_unique<Surface>(*this);
    surface_->setTitle(QString::fromStdString(fs::nameOf(path) + " - " + app::Title()));
    handle_ = static_cast<std::uintptr_t>(surface_->winId());
}

std::uintptr_t VideoWindow::handOver()
{
    const std::uintptr_t handle = handle_;
    if (handle)
        taken_ = true;
    return handle;
}

void VideoWindow::place()
{
    // The window the user played the video from: the active one, else one on show.
    auto usable = [](QWindow* window) {
        return window && window->isVisible() && !dynamic_cast<Surface*>(window) &&
               (window->type() == Qt::Window || window->type() == Qt::Dialog);
    };
    QWindow* anchor = QGuiApplication::focusWindow();
    if (!usable(anchor)) {
        const QWindowList windows = QGuiApplication::topLevelWindows();
        const auto shown = std::find_if(windows.begin(), windows.end(), usable);
        if (shown == windows.end())
            return;   // the window manager's choice
        anchor = *shown;
    }
    const QMargins frame = anchor->frameMargins();
    const QScreen* screen = anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Its own frame is not known before it is shown: the anchor's stands in for it.
    const Box spot = placeBeside(boxOf(anchor->frameGeometry()),
                                 width_ + frame.left() + frame.right(),
                                 height_ + frame.top() + frame.bottom(),
                                 boxOf(screen->availableGeometry()));
    surface_->setFramePosition(QPoint(spot.x, spot.y));
}

void VideoWindow::show(int width, int height)
{
    if (!surface_ || !taken_)
        return;
    width_ = width;
    height_ = height;
    surface_->resize(width_, height_);
    place();
    surface_->show();
}

void VideoWindow::showAgain()
{
    if (surface_ && taken_ && !surface_->isVisible()) {
        place();
        surface_->show();
    }
}

void VideoWindow::hide()
{
    if (surface_)
        surface_->hide();
}

} // namespace platform::media
