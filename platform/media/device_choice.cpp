/*
 * Picks the device for a medium from a device type and a file name, builds it, and supplies the
 * texts that identify the medium and name it in messages. chooseDevice judges by the names alone
 * and opens no file; the Choice it returns carries the kind that makeDevice takes and the medium
 * the other functions use.
 */
#include "platform/media/device_choice.h"

#include "platform/media/cd_device.h"
#include "platform/media/file_devices.h"
#include "platform/media/file_facts.h"
#include "platform/media/lower_case.h"

namespace platform::media {

Choice chooseDevice(const std::string& deviceType, const std::string& fileName)
{
    const std::string type = lowerCase(deviceType);
    // The file name is ignored here: the medium is whatever cdDrive() names.
    if (type == "cdaudio")
        return {DeviceKind::Cd, {}, cdDrive()};
    // A type that is given is never overruled by the extension, so "waveaudio" with "a.wav" is
    // refused.
    if (!type.empty())
        return {DeviceKind::None, "the device type \"" + deviceType + "\" is not known",
                fileName};
    if (fileName.empty())
        return {DeviceKind::None, "no file name was given", fileName};
    const std::string extension = lowerExtension(fileName);
    if (extension == "wav")
        return {DeviceKind::Wave, {}, fileName};
    if (extension == "mid" || extension == "midi" || extension == "rmi")
        return {DeviceKind::Midi, {}, fileName};
    if (extension == "avi")
        return {DeviceKind::Video, {}, fileName};
    return {DeviceKind::None,
            extension.empty()
                ? "its name has no extension to tell which device plays it"
                : "no device plays \"." + extension + "\" files (only .wav, .mid, .midi, "
                                                      ".rmi and .avi)",
            fileName};
}

std::unique_ptr<Device> makeDevice(DeviceKind kind)
{
    switch (kind) {
    case DeviceKind::Wave: return std::make_unique<WaveDevice>();
    case DeviceKind::Midi: return std::make_unique<MidiDevice>();
    case DeviceKind::Video: return std::make_unique<VideoDevice>();
    case DeviceKind::Cd: return std::make_unique<CdDevice>();
    case DeviceKind::None: break;
    }
    // DeviceKind::None yields null, so callers must check before use.
    return nullptr;
}

std::string mediumIdentity(const Choice& choice)
{
    // A CD's identity must also follow the disc or the files an image names, not just the path.
    return choice.kind == DeviceKind::Cd ? cdIdentity(choice.medium)
                                         : fileIdentity(choice.medium);
}

std::string describeMedium(const Choice& choice)
{
    return choice.medium.empty() ? "the medium" : "\"" + choice.medium + "\"";
}

} // namespace platform::media
