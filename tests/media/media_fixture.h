#pragma once
// What the media suites share: the sample media written once into a temporary folder, a
// capture of the control's lines on standard error, and an environment variable set for
// one test.
#include "platform/media/session.h"
#include "tests/fixtures.h"
#include "tools/fixture_set.h"

#include <optional>
#include <string>
#include <vector>

namespace media_fixture {

// The sample media and broken inputs, made on first use and kept for the whole run.
const fixture_set::Paths& samples();
// The folder that holds them.
const std::string& samplesFolder();

// Collects what is written to standard error while it lives.
class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;
    // The lines the control wrote ("quavelin: ..."), so far.
    std::vector<std::string> lines();

private:
    int saved_ = -1;
    std::string file_;
};

// Sets (or with nullopt, removes) an environment variable until the object goes.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

// Closes, opens and plays ten times, as the main window retries a medium with "Auto Replay"
// on; whether it ever read as playing.
bool playedInRetries(platform::media::Session& session);

// Generous limits: they only keep a broken test from hanging.
constexpr int StartLimitMs = 5000;
constexpr int EndLimitMs = 15000;

} // namespace media_fixture
