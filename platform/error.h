#pragma once
// One error type for everything the toolkit cannot carry out, and the helper that
// handlers use to skip a failing statement and go on with the next.
#include <stdexcept>
#include <functional>
#include <string>

namespace platform {

// A property write or a service that could not be carried out. The message is for the
// user: it says which path or value, and why.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

// Runs one statement of a handler that skips failing statements. A failure is dropped
// (and noted on standard error when QUAVELIN_DEBUG is set); the handler goes on.
void noteSkipped(const char* what) noexcept;

template <class Statement>
void ResumeNext(Statement&& statement) noexcept
{
    try {
        statement();
    } catch (const std::exception& e) {
        noteSkipped(e.what());
    } catch (...) {
        noteSkipped("unknown failure");
    }
}

// Runs the handler of an event the user raised. Whatever escapes it is shown in a
// message box and the program goes on: a user's action never ends the program.
void dispatchUserEvent(const std::function<void()>& handler) noexcept;

} // namespace platform
