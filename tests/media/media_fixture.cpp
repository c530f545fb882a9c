/*
 * Prepares what the media suites need around a session. The samples are written once, on first
 * request, into a folder that is removed at program exit. The error capture and the environment
 * helper change state of the whole process and put it back when destroyed, so overlapping ones
 * must end in reverse order.
 */
#include "tests/media/media_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <sstream>
#include <unistd.h>

namespace media_fixture {

namespace {

fixtures::TempFolder& folder()
{
    static fixtures::TempFolder made;
    return made;
}

} // namespace

const fixture_set::Paths& samples()
{
    static const fixture_set::Paths paths = fixture_set::write(folder().path());
    return paths;
}

const std::string& samplesFolder()
{
    // Called for its effect: the folder holds no samples until this has run once.
    samples();
    return folder().path();
}

StderrCapture::StderrCapture()
{
    char name[] = "/tmp/quavelin-stderr-XXXXXX";
    const int fd = mkstemp(name);
    file_ = name;
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    dup2(fd, STDERR_FILENO);
    close(fd);
}

StderrCapture::~StderrCapture()
{
    std::fflush(stderr);
    // Restored before the replay below, which would otherwise write into the file it is reading.
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    // Let the suite's own log still show what was said.
    std::ifstream in(file_);
    std::string line;
    while (std::getline(in, line))
        std::fprintf(stderr, "%s\n", line.c_str());
    std::remove(file_.c_str());
}

std::vector<std::string> StderrCapture::lines()
{
    std::fflush(stderr);
    std::ifstream in(file_);
    std::vector<std::string> said;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("quavelin:", 0) == 0)
            said.push_back(line);
    }
    return said;
}

ScopedEnv::ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name)
{
    // old_ stays empty if the variable was unset, which is not the same as set to an empty string.
    if (const char* old = std::getenv(name))
        old_ = old;
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
}

ScopedEnv::~ScopedEnv()
{
    if (old_)
        setenv(name_.c_str(), old_->c_str(), 1);
    else
        unsetenv(name_.c_str());
}

bool playedInRetries(platform::media::Session& session)
{
    bool played = false;
    for (int retry = 0; retry < 10; ++retry) {
        session.command("close");
        session.command("open");
        session.command("play");
        // One round that reads as playing is enough, but all ten still run.
        played = played || session.mode() == 526;
    }
    return played;
}

} // namespace media_fixture
