// Which sinks play the sound and the pictures, and where the video window opens: decided
// without the engine, from which sinks open on trial.
#include "platform/media/sink_choice.h"
#include "platform/media/video_placement.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using platform::media::Box;
using platform::media::Display;
using platform::media::FakeSink;
using platform::media::Output;
using platform::media::OutputChoice;

TEST(DisplayKind, FollowsTheToolkitElseTheEnvironment)
{
    // A toolkit name that is not empty decides alone: "offscreen" gives None even with both
    // variables set. The variables count only for an empty name, and then Wayland wins over X11
    // when both are there.
    const struct {
        const char* toolkit;
        // Whether DISPLAY and WAYLAND_DISPLAY are set.
        bool x, wayland;
        Display expected;
    } table[] = {
        {"xcb", false, false, Display::X11},
        {"xcb", true, true, Display::X11},
        {"wayland", true, true, Display::Wayland},
        {"wayland-egl", false, true, Display::Wayland},
        {"offscreen", true, true, Display::None},
        {"minimal", true, false, Display::None},
        {"eglfs", false, false, Display::None},   // owns the screen itself
        {"", true, false, Display::X11},
        {"", true, true, Display::Wayland},
        {"", false, false, Display::None},
    };
    for (const auto& row : table)
        EXPECT_EQ(platform::media::displayOf(row.toolkit, row.x, row.wayland), row.expected)
            << "toolkit \"" << row.toolkit << "\", DISPLAY " << row.x << ", WAYLAND_DISPLAY "
            << row.wayland;
}

enum class Kind { Audio, Video };

// The inputs of two choices in a row, with a failure in between where one is named, and what must
// come of them.
struct ChoiceCase {
    const char* name;
    Kind kind;
    // Empty when the user has named no sink and the choice is automatic.
    std::string named;                 // the variable's description
    // Used only for video; the sound choice takes no display.
    Display display;
    // Looked up by the whole description, so "alsasink device=hw:3" and "alsasink" are different
    // entries.
    std::set<std::string> opening;     // the sinks that open on trial
    // Empty when nothing fails between the choices.
    std::string failsInUse;            // after the first choice, this sink fails
    std::string first, second;         // the descriptions chosen before and after
    // A sink listed once here was not tried again at the second choice, because both choices add
    // to the same list.
    std::vector<std::string> tried;    // every trial, in order, over both choices
    // Not the same as getting FakeSink: without a display the fake sink is the proper choice and
    // this stays false.
    bool missing = false;              // nothing opens at the second choice
};

// In FailedVideoSinkIsReplacedAndNotTriedAgain the first choice tries xvimagesink, which opens.
// After its failure the second choice passes over it, tries glimagesink in vain and settles on
// ximagesink, so three trials are listed. A named video sink is taken without a trial, while a
// named sound output is tried once and, if it does not open, gives FakeSink and not another real
// output.
const ChoiceCase choiceCases[] = {
    {"NoDisplayKeepsTheFakeSink", Kind::Video, "", Display::None,
     {"xvimagesink", "ximagesink", "kmssink"}, "", FakeSink, FakeSink, {}},
    {"XWithoutXvSettlesOnceOnXimage", Kind::Video, "", Display::X11, {"ximagesink", "kmssink"},
     "", "ximagesink", "ximagesink", {"xvimagesink", "glimagesink", "ximagesink"}},
    {"XvWhereTheServerHasIt", Kind::Video, "", Display::X11, {"xvimagesink", "ximagesink"}, "",
     "xvimagesink", "xvimagesink", {"xvimagesink"}},
    {"NeverASinkThatTakesOverTheScreen", Kind::Video, "", Display::X11,
     {"kmssink", "fbdevsink", "directfbsink"}, "", FakeSink, FakeSink,
     {"xvimagesink", "glimagesink", "ximagesink"}, true},
    {"WaylandSink", Kind::Video, "", Display::Wayland, {"waylandsink", "ximagesink"}, "",
     "waylandsink", "waylandsink", {"waylandsink"}},
    {"NamedVideoSinkAsGiven", Kind::Video, "ximagesink sync=false", Display::X11,
     {"xvimagesink"}, "", "ximagesink sync=false", "ximagesink sync=false", {}},
    {"NamedVideoSinkWithoutADisplay", Kind::Video, "fakesink", Display::None, {}, "",
     "fakesink", "fakesink", {}},
    {"FailedVideoSinkIsReplacedAndNotTriedAgain", Kind::Video, "", Display::X11,
     {"xvimagesink", "ximagesink"}, "xvimagesink", "xvimagesink", "ximagesink",
     {"xvimagesink", "glimagesink", "ximagesink"}},
    {"FailureOfASinkNotChosenChangesNothing", Kind::Video, "", Display::X11,
     {"xvimagesink", "ximagesink"}, "ximagesink", "xvimagesink", "xvimagesink",
     {"xvimagesink"}},
    {"SoundServerFirst", Kind::Audio, "", Display::X11, {"pulsesink", "alsasink"}, "",
     "pulsesink", "pulsesink", {"pulsesink"}},
    {"SoundDeviceWithoutAServer", Kind::Audio, "", Display::None, {"alsasink"}, "", "alsasink",
     "alsasink", {"pulsesink", "alsasink"}},
    {"NoSoundServerAndNoSoundDevice", Kind::Audio, "", Display::X11, {}, "", FakeSink, FakeSink,
     {"pulsesink", "alsasink", "jackaudiosink", "oss4sink", "osssink"}, true},
    {"FailedSoundServerGivesWayToTheDevice", Kind::Audio, "", Display::X11,
     {"pulsesink", "alsasink"}, "pulsesink", "pulsesink", "alsasink",
     {"pulsesink", "alsasink"}},
    {"NamedSoundOutputTriedOnce", Kind::Audio, "alsasink device=hw:3", Display::X11,
     {"alsasink device=hw:3"}, "", "alsasink device=hw:3", "alsasink device=hw:3",
     {"alsasink device=hw:3"}},
    {"NamedSoundOutputThatCannotOpen", Kind::Audio, "alsasink device=hw:9", Display::X11,
     {"pulsesink"}, "", FakeSink, FakeSink, {"alsasink device=hw:9"}, true},
};

// gtest finds this by argument type and prints the case's name in place of the raw bytes of the
// struct.
void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.name; }

class SinkChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(SinkChoice, IsMadeOnceAndAgainOnlyAfterAFailure)
{
    const ChoiceCase& c = GetParam();
    std::vector<std::string> tried;
    // The trial stands in for opening a real sink. An empty answer means that it opened; other
    // text is the reason why it did not.
    OutputChoice choice([&](const std::string& sink) {
        tried.push_back(sink);
        return c.opening.count(sink) ? std::string() : std::string("it does not open");
    });
    // Both choices get the same arguments, so a difference between them can come only from the
    // failure reported in between.
    auto choose = [&] {
        return c.kind == Kind::Audio ? choice.audio(c.named) : choice.video(c.named, c.display);
    };
    const Output first = choose();
    // Read after the first choice, so that only a change made by the failure report counts.
    const unsigned before = choice.generation();
    if (!c.failsInUse.empty())
        choice.failed(c.failsInUse);
    const bool replaced = choice.generation() != before;
    const Output second = choose();

    EXPECT_EQ(first.description, c.first);
    EXPECT_EQ(second.description, c.second);
    // Holds in both directions. When ximagesink fails while xvimagesink is in use, the choice
    // stays and the generation must stay too, or the number would announce a replacement that did
    // not take place.
    EXPECT_EQ(replaced, c.first != c.second) << "a replaced sink changes the generation";
    EXPECT_EQ(tried, c.tried);
    EXPECT_EQ(second.missing, c.missing);
    // A reason is given exactly when the output is missing.
    EXPECT_EQ(second.why.empty(), !c.missing) << second.why;
}

// Test names may hold only letters, digits and underscores and must be unique, so the names in the
// table are written as identifiers.
INSTANTIATE_TEST_SUITE_P(Outputs, SinkChoice, ::testing::ValuesIn(choiceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MissingOutput, IsSaidInTheUsersWords)
{
    // Refuses every sink, so each request ends as a missing output with a reason.
    OutputChoice none([](const std::string&) { return std::string("could not open"); });
    EXPECT_NE(none.audio("").why.find("no sound server"), std::string::npos);
    // Asked of the same object after the unnamed request: the reason must be about this name, with
    // the variable to correct, the value it holds and the error from the trial.
    const std::string named = none.audio("alsasink device=hw:9").why;
    EXPECT_NE(named.find("QUAVELIN_AUDIO_SINK"), std::string::npos) << named;
    EXPECT_NE(named.find("alsasink device=hw:9"), std::string::npos) << named;
    EXPECT_NE(named.find("could not open"), std::string::npos) << named;
    EXPECT_NE(none.video("", Display::X11).why.find("picture output"), std::string::npos);
}

TEST(VideoWindowPlace, IsBesideTheWindowWhereTheScreenHasRoom)
{
    const Box screen{0, 0, 1024, 768};
    const struct {
        const char* where;
        Box anchor;
        int width, height;
        Box expected;
    } table[] = {
        {"right, level", {134, 130, 274, 160}, 162, 146, {408, 130, 162, 146}},
        {"left, near the right edge", {700, 130, 274, 160}, 162, 146, {538, 130, 162, 146}},
        {"below, when neither side has room", {100, 100, 824, 300}, 162, 146,
         {100, 400, 162, 146}},
        {"above, when only above has room", {100, 500, 824, 268}, 162, 146,
         {100, 354, 162, 146}},
        {"level but inside the screen", {134, 700, 274, 60}, 162, 146, {408, 622, 162, 146}},
        {"against the edge with the most room", {50, 50, 924, 668}, 162, 146,
         {862, 50, 162, 146}},
    };
    for (const auto& row : table) {
        const Box got = platform::media::placeBeside(row.anchor, row.width, row.height, screen);
        EXPECT_EQ(got.x, row.expected.x) << row.where;
        EXPECT_EQ(got.y, row.expected.y) << row.where;
        // Only the position is chosen; the size comes back as asked, even where the window has to
        // cover the anchor.
        EXPECT_EQ(got.width, row.width) << row.where;
        EXPECT_EQ(got.height, row.height) << row.where;
    }
}

} // namespace
