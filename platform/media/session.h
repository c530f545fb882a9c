#pragma once
// The multimedia control without its buttons: DeviceType, FileName and Command in, the
// mode out, and the one device they choose. A closed device is kept, silent and holding
// nothing open, for the next medium of its kind: making pipelines anew for every song costs
// memory that the engine never gives back.
// A medium that cannot be played is said once on
// standard error and, until it or its name changes, fails again at once without being
// read anew, so that a window retrying it every 100 ms stays responsive.
#include "platform/media/device.h"
#include "platform/media/device_choice.h"
#include "platform/transport_button.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform::media {

class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    std::string deviceType() const { return deviceType_; }
    void setDeviceType(const std::string& type) { deviceType_ = type; }
    std::string fileName() const { return fileName_; }
    void setFileName(const std::string& path) { fileName_ = path; }

    // "open", "play", "stop" or "close" in any case; anything else has no effect.
    void command(const std::string& command);
    // 524 nothing open, 525 stopped, 526 playing, 529 paused.
    int mode();

    // Whether the button's action can work now, and the action itself.
    bool canDo(TransportButton action) { return canDoIn(action, mode()); }
    // Whether it can work in a mode just read: whoever asks about several actions reads
    // the mode once, so that the answers agree.
    bool canDoIn(TransportButton action, int mode) const;
    void perform(TransportButton action);

    // The open device (null when none), for tests that reach past the buttons.
    Device* device() { return device_.get(); }

private:
    void open();
    void close();
    // Takes in the device's failure, if any: says it, remembers a medium's failure and lets
    // go of a device that closed.
    void collect();
    // One line on standard error, unless it is the line said last.
    void say(const std::string& subject, const std::string& reason);
    void sayLine(const std::string& text);
    void keepClosed(std::unique_ptr<Device> device, DeviceKind kind);

    struct Attempt {
        std::string medium;
        std::string identity;
        bool operator==(const Attempt&) const = default;
    };

    std::string deviceType_;
    std::string fileName_;
    std::unique_ptr<Device> device_;
    DeviceKind deviceKind_ = DeviceKind::None;
    std::map<DeviceKind, std::unique_ptr<Device>> closed_;   // one of each kind at most
    Attempt opened_;
    std::optional<Attempt> failedOpen_;
    std::string lastSaid_;
};

} // namespace platform::media
