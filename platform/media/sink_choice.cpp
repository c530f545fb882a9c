/*
 * Picks a sink for sound and one for pictures on each display by trying candidates in order, and
 * remembers the result. A choice holds until its sink is reported as failed; then it is reopened,
 * the failed name is skipped from then on, and the generation number tells callers that their
 * sinks are out of date. Descriptions named by the user bypass the candidates. There is no locking
 * here, so calls must come one at a time.
 */
#include "platform/media/sink_choice.h"

#include <utility>

namespace platform::media {

namespace {

std::string joined(const std::vector<std::string>& names)
{
    std::string out;
    for (const auto& name : names)
        out += (out.empty() ? "" : ", ") + name;
    return out;
}

} // namespace

Display displayOf(const std::string& toolkitPlatform, bool xDisplay, bool waylandDisplay)
{
    // A toolkit that is running decides alone. The two display flags count only when its name is
    // empty, and Wayland wins when both are set.
    if (toolkitPlatform == "xcb")
        return Display::X11;
    // The prefix also takes in longer names such as "wayland-egl".
    if (toolkitPlatform.starts_with("wayland"))
        return Display::Wayland;
    if (!toolkitPlatform.empty())
        return Display::None;   // offscreen, minimal, or a platform that owns the screen
    if (waylandDisplay)
        return Display::Wayland;
    return xDisplay ? Display::X11 : Display::None;
}

std::vector<std::string> videoCandidates(Display display)
{
    switch (display) {
    case Display::X11: return {"xvimagesink", "glimagesink", "ximagesink"};
    case Display::Wayland: return {"waylandsink", "glimagesink"};
    case Display::None: break;
    }
    return {};
}

std::vector<std::string> audioCandidates()
{
    return {"pulsesink", "alsasink", "jackaudiosink", "oss4sink", "osssink"};
}

OutputChoice::OutputChoice(Trial trial) : trial_(std::move(trial)) {}

std::optional<std::string> OutputChoice::firstThatOpens(Choice& choice,
                                                        const std::vector<std::string>& candidates)
{
    // The choice is marked as made even when nothing opens, so the trials are not repeated for
    // each new medium.
    if (!choice.made) {
        choice.made = true;
        choice.sink.reset();
        for (const auto& candidate : candidates) {
            if (failed_.count(candidate) == 0 && trial_(candidate).empty()) {
                choice.sink = candidate;
                break;
            }
        }
    }
    return choice.sink;
}

Output OutputChoice::video(const std::string& named, Display display)
{
    // A named picture sink is passed on without a trial, unlike a named sound sink.
    if (!named.empty())
        return {named, false, {}};
    if (display == Display::None)
        return {FakeSink, false, {}};
    const auto candidates = videoCandidates(display);
    if (auto sink = firstThatOpens(video_[display], candidates))
        return {*sink, false, {}};
    return {FakeSink, true,
            "no picture output opens on this display (tried " + joined(candidates) +
                "); videos play without pictures"};
}

Output OutputChoice::audio(const std::string& named)
{
    if (!named.empty()) {
        // The trial's answer is kept per description, so each is opened on trial once. If it does
        // not open, the result is the fake sink and its reason; the candidates are not tried in
        // its place.
        auto known = namedAudio_.find(named);
        if (known == namedAudio_.end())
            known = namedAudio_.emplace(named, trial_(named)).first;
        if (known->second.empty())
            return {named, false, {}};
        return {FakeSink, true,
                "the sound output \"" + named + "\" that QUAVELIN_AUDIO_SINK names cannot be "
                "opened (" + known->second + ")"};
    }
    if (auto sink = firstThatOpens(audio_, audioCandidates()))
        return {*sink, false, {}};
    return {FakeSink, true,
            "there is no sound output (no sound server answers and no sound device opens)"};
}

void OutputChoice::failed(const std::string& sink)
{
    bool chosen = false;
    // A choice with no sink never matches, and one already dropped has made set to false, so a
    // second report of the same failure changes nothing.
    auto drop = [&](Choice& choice) {
        if (choice.made && choice.sink == sink) {
            choice.made = false;
            chosen = true;
        }
    };
    drop(audio_);
    for (auto& [display, choice] : video_)
        drop(choice);
    if (!chosen)
        return;   // a named sink, or one already dropped: the choice stands
    // For example, when a chosen "pulsesink" fails, the generation goes from 0 to 1 and the next
    // request for sound starts its trials at "alsasink".
    failed_.insert(sink);
    ++generation_;
}

} // namespace platform::media
