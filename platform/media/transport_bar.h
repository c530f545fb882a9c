#pragma once
// The transport bar: nine classic buttons in a row, of which the window shows those it
// wants. It knows nothing of devices: it asks which buttons can act (when told to, and
// every 100 ms while the device may change by itself) and hands on the user's presses.
#include <QTimer>
#include <QWidget>

#include <array>
#include <bitset>
#include <functional>

class QToolButton;

namespace platform::media {

class TransportBar : public QWidget {
public:
    static constexpr int Buttons = 9;

    explicit TransportBar(QWidget* parent);

    void setButtonVisible(int button, bool visible);
    bool buttonVisible(int button) const;
    // Asks which buttons can act now and enables just those.
    void refresh();
    // Presses the button as the user would: nothing when it is hidden or disabled.
    void press(int button);
    // Stops asking and handing on, before what the callbacks reach goes away.
    void detach();

    std::function<std::bitset<Buttons>()> whichCanAct;
    // Whether the device can change by itself now (it plays, so it may end or fail).
    std::function<bool()> changesByItself;
    std::function<void(int button)> pressed;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    std::array<QToolButton*, Buttons> buttons_{};
    QTimer refreshTimer_;
};

} // namespace platform::media
