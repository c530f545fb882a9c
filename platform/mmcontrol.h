#pragma once
// The multimedia control: a device driven by DeviceType, FileName and Command, and the
// transport bar the user sees.
#include "platform/control.h"
#include "platform/transport_button.h"

#include <memory>
#include <string>

namespace platform {

namespace mode {
constexpr int NotOpen = 524;
constexpr int Stopped = 525;
constexpr int Playing = 526;
constexpr int Recording = 527;
constexpr int Seeking = 528;
constexpr int Paused = 529;
constexpr int Ready = 530;
} // namespace mode

class MMControl : public Control {
public:
    // The windows name the buttons MMControl::Play and so on.
    using Button = TransportButton;
    using enum TransportButton;

    MMControl(Container& parent, const Rect& place);
    ~MMControl() override;

    std::string DeviceType() const;
    void setDeviceType(const std::string& type);   // "" or "Cdaudio", any case
    std::string FileName() const;
    void setFileName(const std::string& path);
    // "open", "play", "stop", "close" in any case, carried out before this returns; what
    // the device cannot do has no effect and raises nothing.
    void setCommand(const std::string& command);
    std::string Command() const;                   // the last command written
    int Mode() const;

    void setButtonVisible(Button button, bool visible);
    bool ButtonVisible(Button button) const;
    bool ButtonEnabled(Button button) const;
    // Presses a transport button as the user would (runs what the button does).
    void press(Button button);

    // The Stop button was pressed; raised before the stop is carried out. The argument is
    // unused.
    Event<int> StopClick;

    struct Impl;
private:
    std::unique_ptr<Impl> d;
};

} // namespace platform
