/*
 * Keeps failures in handlers from ending the program, by a message box where possible and a line
 * on standard error otherwise.
 */
#include "platform/error.h"

#include "platform/dialogs.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

void noteSkipped(const char* what) noexcept
{
    static const bool debugging = std::getenv("QUAVELIN_DEBUG") != nullptr;
    if (debugging)
        std::fprintf(stderr, "quavelin: skipped: %s\n", what);
}

void dispatchUserEvent(const std::function<void()>& handler) noexcept
{
    try {
        handler();
    } catch (const std::exception& e) {
        // The box may throw as well, and an exception leaving a noexcept function would terminate
        // the program.
        try {
            MsgBox(e.what());
        } catch (...) {
            std::fprintf(stderr, "quavelin: %s\n", e.what());
        }
    } catch (...) {
        std::fprintf(stderr, "quavelin: an unexpected failure was ignored\n");
    }
}

} // namespace platform
