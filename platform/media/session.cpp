/*
 * Turns the control's commands and button actions into calls on one device at a time. Opening
 * picks a device for the current type and file name, takes a kept one of that kind or makes a new
 * one, and moves it into the open slot; closing moves it back to the kept ones. Failures are
 * collected from the device whenever the mode is read and around each action, since the device
 * does not report them by itself here. A failure of the medium is remembered with the medium's
 * identity, which is what stops an unchanged one from being opened again.
 */
#include "platform/media/session.h"

#include "platform/media/lower_case.h"
#include "platform/mmcontrol.h"

#include <cstdio>

namespace platform::media {

namespace {

int modeOf(State state)
{
    switch (state) {
    case State::Closed: return mode::NotOpen;
    case State::Stopped: return mode::Stopped;
    case State::Playing: return mode::Playing;
    case State::Paused: return mode::Paused;
    }
    return mode::NotOpen;
}

// The kind is part of the key, so the same file tried with another kind of device counts as a new
// attempt.
std::string keyOf(const Choice& choice)
{
    return std::to_string(static_cast<int>(choice.kind)) + " " + choice.medium;
}

} // namespace

Session::Session() = default;
Session::~Session() = default;

void Session::say(const std::string& subject, const std::string& reason)
{
    sayLine("cannot play " + subject + ": " + reason);
}

// Only the last line is compared: A, A, B, A prints A, B, A.
void Session::sayLine(const std::string& text)
{
    const std::string line = "quavelin: " + text + "\n";
    if (line == lastSaid_)
        return;
    lastSaid_ = line;
    std::fputs(line.c_str(), stderr);
}

// The failure is taken before the state is looked at, because putting a closed device away empties
// device_. What is remembered is the attempt as it was at opening, even if the file name has been
// set anew since.
void Session::collect()
{
    if (!device_)
        return;
    if (auto failure = device_->takeFailure()) {
        say(device_->subject(), failure->reason);
        if (failure->ofMedium)
            failedOpen_ = opened_;
    }
    if (device_->state() == State::Closed)
        keepClosed(std::move(device_), deviceKind_);
}

// Whatever was kept for this kind before is destroyed by the assignment.
void Session::keepClosed(std::unique_ptr<Device> device, DeviceKind kind)
{
    closed_[kind] = std::move(device);
}

void Session::command(const std::string& command)
{
    const std::string verb = lowerCase(command);
    if (verb == "open")
        open();
    else if (verb == "close")
        close();
    else if (verb == "play")
        perform(TransportButton::Play);
    else if (verb == "stop")
        perform(TransportButton::Stop);
    else
        sayLine("the multimedia control does not know the command \"" + command + "\"");
}

// Closing comes first, so that the current device is among the kept ones when the new medium needs
// the same kind.
void Session::open()
{
    close();
    const Choice choice = chooseDevice(deviceType_, fileName_);
    const Attempt attempt{keyOf(choice), mediumIdentity(choice)};
    if (failedOpen_ && *failedOpen_ == attempt)
        return;   // said already; nothing has changed since
    if (choice.kind == DeviceKind::None) {
        say(describeMedium(choice), choice.why);
        failedOpen_ = attempt;
        return;
    }
    // This creates an empty entry for a kind not seen before. Moving the device out leaves the
    // entry empty until the device is put away again.
    auto& kept = closed_[choice.kind];
    auto device = kept ? std::move(kept) : makeDevice(choice.kind);
    if (!device->open(choice.medium)) {
        const auto failure = device->takeFailure();
        say(device->subject(), failure ? failure->reason : "it could not be opened");
        // A failure that is not the medium's own is not remembered, so the next open tries again;
        // one without a stated cause is held against the medium.
        if (!failure || failure->ofMedium)
            failedOpen_ = attempt;
        keepClosed(std::move(device), choice.kind);
        return;
    }
    failedOpen_.reset();
    device_ = std::move(device);
    deviceKind_ = choice.kind;
    opened_ = attempt;
}

void Session::close()
{
    if (!device_)
        return;
    device_->close();
    keepClosed(std::move(device_), deviceKind_);
}

int Session::mode()
{
    collect();
    return device_ ? modeOf(device_->state()) : mode::NotOpen;
}

// The device is checked as well as the mode, since the mode was read earlier by the caller and
// Eject has to ask the device.
bool Session::canDoIn(TransportButton action, int now) const
{
    if (now == mode::NotOpen || !device_)
        return false;
    switch (action) {
    case TransportButton::Prev:
    case TransportButton::Next: return true;
    case TransportButton::Play: return now == mode::Stopped || now == mode::Paused;
    case TransportButton::Pause: return now == mode::Playing;
    case TransportButton::Stop: return now == mode::Playing || now == mode::Paused;
    case TransportButton::Eject: return device_->canEject();
    case TransportButton::Back:
    case TransportButton::Step:
    case TransportButton::Record: return false;   // no device steps frames or records
    }
    return false;
}

// The first collect drops a device that has closed by itself, so the action does not reach it; the
// last one says at once what the action made fail.
void Session::perform(TransportButton action)
{
    collect();
    if (!device_)
        return;
    switch (action) {
    case TransportButton::Prev: device_->previous(); break;
    case TransportButton::Next: device_->next(); break;
    case TransportButton::Play: device_->play(); break;
    case TransportButton::Pause: device_->pause(); break;
    case TransportButton::Stop: device_->stop(); break;
    case TransportButton::Eject: device_->eject(); break;
    case TransportButton::Back:
    case TransportButton::Step:
    case TransportButton::Record: break;
    }
    collect();
}

} // namespace platform::media
