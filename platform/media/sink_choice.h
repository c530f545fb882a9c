#pragma once
// Which sinks take the sound and the pictures, chosen once per run: the candidates are
// tried in order until one opens, that one is kept, and only a sink that fails in use is
// replaced (and not tried again). A sink description the user names is used as given.
// No engine here: opening a sink on trial is handed in.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform::media {

// The display the program's windows are on.
enum class Display { None, X11, Wayland };

// From the toolkit's platform name ("xcb", "wayland", "offscreen", ...), or, when the
// toolkit is not running (an empty name), from whether DISPLAY and WAYLAND_DISPLAY are set.
Display displayOf(const std::string& toolkitPlatform, bool xDisplay, bool waylandDisplay);

// The video sinks worth trying on a display, best first. None takes over the screen:
// kmssink and the frame-buffer sinks would fight the desktop for it (and kmssink takes
// about a second to fail where a desktop runs).
std::vector<std::string> videoCandidates(Display display);
// The sound outputs worth trying, best first: the sound servers, then the sound devices.
std::vector<std::string> audioCandidates();

// Opens a sink description on trial: "" when it opens, else why not.
using Trial = std::function<std::string(const std::string& description)>;

// What a sink is made from.
struct Output {
    std::string description;
    bool missing = false;    // nothing opens: the description is a fake sink
    std::string why;         // when missing, in words for the user
};

constexpr const char* FakeSink = "fakesink sync=true";

class OutputChoice {
public:
    explicit OutputChoice(Trial trial);

    // The pictures: the named description, else without a display a fake sink, else the
    // first candidate that opens.
    Output video(const std::string& named, Display display);
    // The sound: the named description when it opens, else the first candidate that opens.
    Output audio(const std::string& named);
    // A sink failed in use. When it is a chosen one, it is dropped and the next choice
    // is made anew without it.
    void failed(const std::string& sink);
    // Changes whenever a choice is dropped.
    unsigned generation() const { return generation_; }

private:
    struct Choice {
        bool made = false;
        std::optional<std::string> sink;
    };
    std::optional<std::string> firstThatOpens(Choice& choice,
                                              const std::vector<std::string>& candidates);

    Trial trial_;
    std::set<std::string> failed_;
    std::map<Display, Choice> video_;
    Choice audio_;
    std::map<std::string, std::string> namedAudio_;   // description -> why it did not open
    unsigned generation_ = 0;
};

} // namespace platform::media
