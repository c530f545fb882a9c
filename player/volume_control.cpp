// The desktop's volume control: the stand-alone mixers first, then the desktop's own sound
// settings, chosen by the desktop's name and then by what is installed.
#include "player/volume_control.h"

#include "platform/app.h"
#include "platform/dialogs.h"
#include "platform/error.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

namespace quavelin {

namespace {

// A program to start, by name on PATH, with its arguments.
struct Launch {
    std::string program;
    std::vector<std::string> arguments;
    bool operator==(const Launch&) const = default;
};

// Mixers that work on any desktop with PulseAudio or PipeWire.
const std::vector<Launch>& mixers()
{
    static const std::vector<Launch> all = {{"pavucontrol", {}},
                                            {"pavucontrol-qt", {}},
                                            {"pwvucontrol", {}}};
    return all;
}

struct DesktopSettings {
    const char* shownName;              // as the message names the desktop
    std::vector<std::string> names;     // as XDG_CURRENT_DESKTOP names it, in lower case
    std::vector<Launch> launches;       // its own sound settings, the usual one first
};

const std::vector<DesktopSettings>& desktops()
{
    static const std::vector<DesktopSettings> all = {
        {"GNOME", {"gnome"}, {{"gnome-control-center", {"sound"}}}},
        {"KDE Plasma",
         {"kde"},
         {{"systemsettings", {"kcm_pulseaudio"}},
          {"kcmshell6", {"kcm_pulseaudio"}},
          {"kcmshell5", {"kcm_pulseaudio"}},
          {"systemsettings5", {"kcm_pulseaudio"}}}},
        {"MATE", {"mate"}, {{"mate-volume-control", {}}}},
        {"Cinnamon", {"x-cinnamon", "cinnamon"}, {{"cinnamon-settings", {"sound"}}}},
        {"Budgie", {"budgie"}, {{"budgie-control-center", {"sound"}}}},
        {"Xfce", {"xfce"}, {{"pavucontrol", {}}, {"xfce4-mixer", {}}}},
        {"LXQt", {"lxqt"}, {{"pavucontrol-qt", {}}}},
        {"Unity", {"unity"}, {{"unity-control-center", {"sound"}}}},
    };
    return all;
}

std::vector<std::string> lowerCaseParts(const std::string& desktopNames)
{
    std::vector<std::string> parts;
    std::string part;
    for (const char c : desktopNames + ':') {
        if (c != ':') {
            part.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
            continue;
        }
        if (!part.empty())
            parts.push_back(part);
        part.clear();
    }
    return parts;
}

void addOnce(std::vector<Launch>& launches, const std::vector<Launch>& more)
{
    for (const Launch& launch : more) {
        if (std::find(launches.begin(), launches.end(), launch) == launches.end())
            launches.push_back(launch);
    }
}

// "pavucontrol, pavucontrol-qt and pwvucontrol, and for the sound settings of GNOME, ...".
std::string whatIsLookedFor()
{
    const auto listed = [](const std::vector<std::string>& names) {
        std::string text;
        for (size_t i = 0; i < names.size(); ++i)
            text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
        return text;
    };
    std::vector<std::string> mixerNames, desktopNames;
    for (const Launch& mixer : mixers())
        mixerNames.push_back(mixer.program);
    for (const DesktopSettings& desktop : desktops())
        desktopNames.push_back(desktop.shownName);
    return listed(mixerNames) + ", and for the sound settings of " + listed(desktopNames);
}

// The order of trying: the mixers, then the sound settings of the desktops that the
// ":"-separated names give (letter case ignored), then those of every other desktop.
std::vector<Launch> volumeControlsFor(const std::string& desktopNames)
{
    std::vector<Launch> launches = mixers();
    for (const std::string& name : lowerCaseParts(desktopNames)) {
        for (const DesktopSettings& desktop : desktops()) {
            if (std::find(desktop.names.begin(), desktop.names.end(), name) != desktop.names.end())
                addOnce(launches, desktop.launches);
        }
    }
    for (const DesktopSettings& desktop : desktops())
        addOnce(launches, desktop.launches);
    return launches;
}

} // namespace

void startVolumeControl()
{
    const char* desktop = std::getenv("XDG_CURRENT_DESKTOP");
    std::string firstFailure;
    for (const Launch& launch : volumeControlsFor(desktop ? desktop : "")) {
        if (!platform::FoundOnPath(launch.program))
            continue;
        try {
            platform::Shell(launch.program, launch.arguments);
            return;
        } catch (const platform::Error& e) {
            if (firstFailure.empty())
                firstFailure = e.what();
        }
    }
    if (firstFailure.empty())
        platform::MsgBox("No volume control was found. Quavelin looked for " + whatIsLookedFor() +
                         "; install one of them to set the volume.");
    else
        platform::MsgBox("No volume control could be started. Quavelin looked for " +
                         whatIsLookedFor() + ". " + firstFailure);
}

} // namespace quavelin
