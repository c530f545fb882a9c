#pragma once
// The window a video plays in. It is ours rather than the engine's, so that it carries the
// file's name, the program's icon and window class, and opens beside the window that
// played it; the engine draws into it through its native handle. Closing it is the user's
// stop, not a failure.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform::media {

class VideoWindow {
public:
    VideoWindow();
    ~VideoWindow();
    VideoWindow(const VideoWindow&) = delete;
    VideoWindow& operator=(const VideoWindow&) = delete;

    // Whether outputs can draw in it: an X window they can. On Wayland the toolkit's
    // window is no handle a sink could take, and the sink opens its own; without a display
    // only the test sink draws anywhere.
    static bool canHoldOutputs();

    // Before a medium loads, in the toolkit's thread: titled for the file, and its native
    // window made, so that the engine's threads can be handed it.
    void prepare(const std::string& path);
    // From the engine's threads, when its output asks where to draw: the native handle, or
    // 0 without a toolkit (the output then opens a window of its own).
    std::uintptr_t handOver();
    // After the medium loaded: shown at the picture's size beside the active window, when
    // the output took the window.
    void show(int width, int height);
    // When playback starts again: shown again if the user had closed it.
    void showAgain();
    // Hidden; the native window stays valid for an output that still holds it.
    void hide();

    // The user closed the window; it is hidden by then.
    std::function<void()> closedByUser;
    // The window was uncovered or resized: its picture is to be drawn again.
    std::function<void()> exposed;

private:
    class Surface;
    void place();

    std::unique_ptr<Surface> surface_;
    std::atomic<std::uintptr_t> handle_{0};
    std::atomic<bool> taken_{false};
    unsigned outputs_ = 0;   // the outputs' generation the window was handed to
    int width_ = 0, height_ = 0;
};

} // namespace platform::media
