#pragma once
// The transport bar: nine classic buttons in a row, of which the window shows those it
// wants. It knows nothing of devices: it reads the mode (when told to, and every 100 ms
// while the device plays and so may end or fail), asks which buttons can act in it and
// hands on the user's presses.
#include "platform/transport_button.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>

class QToolButton;

namespace platform::media {

class TransportBar : public QWidget {
public:
    explicit TransportBar(QWidget* parent);

    void setButtonVisible(TransportButton button, bool visible);
    bool buttonVisible(TransportButton button) const;
    // Reads the mode once and enables just the buttons that can act in it.
    void refresh();
    // Presses the button as the user would: nothing when it is hidden or disabled.
    void press(TransportButton button);
    // Stops asking and handing on, before what the callbacks reach goes away.
    void detach();

    // The device's mode (524 nothing open, 525 stopped, 526 playing, 529 paused), current
    // when read. Read once a refresh: what the bar shows and whether it keeps following
    // must come from the same reading, or an end seen late leaves it showing a stale mode.
    std::function<int()> mode;
    // Whether the button's action can work in the mode, as just read.
    std::function<bool(TransportButton button, int mode)> canActIn;
    std::function<void(TransportButton button)> pressed;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    // Null for a value outside the enum.
    QToolButton* buttonFor(TransportButton button) const;

    std::array<QToolButton*, TransportButtonCount> buttons_{};
    QTimer refreshTimer_;
};

} // namespace platform::media
