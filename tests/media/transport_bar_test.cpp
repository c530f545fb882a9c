// The transport bar on its own, fed by a device whose end turns up at a chosen reading of
// the mode: whichever reading sees it, the bar ends showing the true mode and stops asking.
#include "platform/media/transport_bar.h"
#include "tests/fixtures.h"
#include "tests/media/media_fixture.h"

#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using platform::TransportButton;
using platform::media::TransportBar;

constexpr int NotOpen = 524, Stopped = 525, Playing = 526, Paused = 529;

bool canActIn(TransportButton button, int mode)
{
    switch (button) {
    case TransportButton::Play: return mode == Stopped || mode == Paused;
    case TransportButton::Stop: return mode == Playing || mode == Paused;
    default: return mode != NotOpen;
    }
}

struct EndSeen {
    const char* name;
    int atReading;   // the first reading of the mode that sees it, from 1
    int mode;        // the mode from then on
};

const EndSeen ends[] = {
    {"AtTheFirstReading", 1, Stopped},
    {"AtTheSecondReading", 2, Stopped},
    {"AtTheFourthReading", 4, Stopped},
    {"AtTheTenthReading", 10, Stopped},
    {"AsAFailureAtTheThirdReading", 3, NotOpen},
};

void PrintTo(const EndSeen& end, std::ostream* out) { *out << end.name; }

class TheEndOfTheMedium : public ::testing::TestWithParam<EndSeen> {};

TEST_P(TheEndOfTheMedium, LeavesTheBarShowingTheTrueMode)
{
    const EndSeen& end = GetParam();
    TransportBar bar(nullptr);
    int readings = 0;
    bar.mode = [&] { return ++readings < end.atReading ? Playing : end.mode; };
    bar.canActIn = canActIn;
    const auto buttons = bar.findChildren<QToolButton*>();
    auto showsTheEnd = [&] {
        if (readings < end.atReading)
            return false;
        for (const TransportButton b : platform::TransportButtons) {
            if (buttons.at(positionOf(b))->isEnabled() != canActIn(b, end.mode))
                return false;
        }
        return true;
    };

    bar.refresh();   // as after "play"
    EXPECT_TRUE(fixtures::waitUntil(showsTheEnd, media_fixture::EndLimitMs))
        << "after " << readings << " readings Play is "
        << (buttons.at(positionOf(TransportButton::Play))->isEnabled() ? "enabled" : "disabled");
    const int readingsAtTheEnd = readings;
    fixtures::spin(350);   // a few ticks' worth: an idle bar asks no more
    EXPECT_EQ(readings, readingsAtTheEnd);
    EXPECT_TRUE(showsTheEnd());
}

INSTANTIATE_TEST_SUITE_P(Readings, TheEndOfTheMedium, ::testing::ValuesIn(ends),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
