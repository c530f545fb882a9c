#pragma once
// Which device takes a medium: DeviceType "Cdaudio" (any case) the CD; "" the file's
// extension, without regard to case.
#include "platform/media/device.h"

#include <memory>
#include <string>

namespace platform::media {

enum class DeviceKind { None, Wave, Midi, Video, Cd };

struct Choice {
    DeviceKind kind = DeviceKind::None;
    std::string why;        // when None: why no device takes it
    std::string medium;     // the file, or the CD drive
};

Choice chooseDevice(const std::string& deviceType, const std::string& fileName);
std::unique_ptr<Device> makeDevice(DeviceKind kind);
// Changes whenever the chosen medium may have changed (see fileIdentity).
std::string mediumIdentity(const Choice& choice);
// How a message names a medium no device took.
std::string describeMedium(const Choice& choice);

} // namespace platform::media
