#pragma once
// An event of a control: the window binds one handler to it; the control raises it.
#include <functional>
#include <utility>

namespace platform {

template <class... Args>
class Event {
public:
    template <class Handler>
    Event& operator=(Handler handler)
    {
        handler_ = std::move(handler);
        return *this;
    }
    void operator()(Args... args) const
    {
        if (handler_)
            handler_(args...);
    }
    explicit operator bool() const { return static_cast<bool>(handler_); }

private:
    std::function<void(Args...)> handler_;
};

} // namespace platform
