/*
 * Joins a media session to a bar of transport buttons. The bar asks the session, through
 * callbacks, for the mode and for what a button may do, and reports presses back. Commands set in
 * code go straight to the session, and the bar is refreshed afterwards.
 */
#include "platform/mmcontrol.h"

#include "platform/error.h"
#include "platform/media/session.h"
#include "platform/media/transport_bar.h"

#include <QPointer>

namespace platform {

struct MMControl::Impl {
    media::Session session;
    // Becomes null once Qt has deleted the bar, which is why the methods check it before use.
    QPointer<media::TransportBar> bar;
    std::string lastCommand;
};

MMControl::MMControl(Container& parent, const Rect& place)
    : Control(parent, place), d(std::make_unique<Impl>())
{
    auto* bar = new media::TransportBar(parent.childHolder());
    d->bar = bar;
    bar->mode = [this] { return d->session.mode(); };
    bar->canActIn = [this](Button button, int now) { return d->session.canDoIn(button, now); };
    bar->pressed = [this](Button button) {
        if (button == Stop)
            dispatchUserEvent([this] { StopClick(0); });
        // The bar is checked inside the lambda, since it may be gone by the time that runs.
        dispatchUserEvent([this, button] {
            d->session.perform(button);
            if (d->bar)
                d->bar->refresh();
        });
    };
    attach(bar);
}

MMControl::~MMControl()
{
    if (d->bar)
        d->bar->detach();
}

std::string MMControl::DeviceType() const { return d->session.deviceType(); }
void MMControl::setDeviceType(const std::string& type) { d->session.setDeviceType(type); }
std::string MMControl::FileName() const { return d->session.fileName(); }
void MMControl::setFileName(const std::string& path) { d->session.setFileName(path); }
std::string MMControl::Command() const { return d->lastCommand; }

void MMControl::setCommand(const std::string& command)
{
    // Kept whatever the outcome, so Command returns the text last set, not the last that worked.
    d->lastCommand = command;
    d->session.command(command);
    if (d->bar)
        d->bar->refresh();
}

int MMControl::Mode() const { return d->session.mode(); }

void MMControl::setButtonVisible(Button button, bool visible)
{
    if (d->bar)
        d->bar->setButtonVisible(button, visible);
}

bool MMControl::ButtonVisible(Button button) const
{
    return d->bar && d->bar->buttonVisible(button);
}

bool MMControl::ButtonEnabled(Button button) const
{
    // Asks the session, not the bar, so a hidden button can still count as enabled.
    return d->session.canDo(button);
}

void MMControl::press(Button button)
{
    if (d->bar)
        d->bar->press(button);
}

} // namespace platform
