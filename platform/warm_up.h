#pragma once
// The one-time start of the media engine and of the toolkit's looks (the icon theme, the
// artwork, the application's font), done while the program's first window stands idle
// rather than inside the first handler that needs them.
#include <memory>

namespace platform {

class WarmUp {
public:
    WarmUp();    // once the toolkit's application object exists
    ~WarmUp();   // waits for the engine's start when it is still going
    WarmUp(const WarmUp&) = delete;
    WarmUp& operator=(const WarmUp&) = delete;

    struct Impl;
private:
    std::unique_ptr<Impl> d;
};

} // namespace platform
