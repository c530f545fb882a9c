#pragma once
// The multimedia control's transport buttons. The bar, its pictures, the session behind it
// and the windows all name a button by this one enum, so its order is written down once.
#include <array>
#include <cstddef>

namespace platform {

// In the bar's order, from left to right.
enum class TransportButton { Prev, Next, Play, Pause, Back, Step, Stop, Record, Eject };

// Every button, in the bar's order.
inline constexpr std::array<TransportButton, 9> TransportButtons{
    TransportButton::Prev, TransportButton::Next, TransportButton::Play,
    TransportButton::Pause, TransportButton::Back, TransportButton::Step,
    TransportButton::Stop, TransportButton::Record, TransportButton::Eject};
inline constexpr std::size_t TransportButtonCount = TransportButtons.size();

// Where the button stands in the bar, from 0.
constexpr std::size_t positionOf(TransportButton button)
{
    return static_cast<std::size_t>(button);
}

// The name the user reads on the button's tip and a screen reader says.
constexpr const char* buttonName(TransportButton button)
{
    switch (button) {
    case TransportButton::Prev: return "Previous";
    case TransportButton::Next: return "Next";
    case TransportButton::Play: return "Play";
    case TransportButton::Pause: return "Pause";
    case TransportButton::Back: return "Back";
    case TransportButton::Step: return "Step";
    case TransportButton::Stop: return "Stop";
    case TransportButton::Record: return "Record";
    case TransportButton::Eject: return "Eject";
    }
    return "";
}

namespace transport_button_detail {
constexpr bool listedInOrder()
{
    for (std::size_t i = 0; i < TransportButtonCount; ++i) {
        if (positionOf(TransportButtons[i]) != i)
            return false;
    }
    return true;
}
} // namespace transport_button_detail
static_assert(transport_button_detail::listedInOrder(),
              "TransportButtons lists every button once, in the enum's order");

} // namespace platform
