#include "platform/files_in_flight.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <stdlib.h>
#include <unistd.h>
#include <vector>

namespace platform::inflight {

namespace {

struct Registry {
    // Held while a file is made or removed, so that an end from another thread cannot
    // miss a file that is being made.
    std::mutex lock;
    std::vector<std::string> paths;
    bool ending = false;
};

Registry& registry()
{
    static Registry r;
    // Registered once the registry exists, so it runs before the registry goes.
    static const bool cleanedAtExit = (std::atexit(discardAll), true);
    (void)cleanedAtExit;
    return r;
}

void dropFrom(Registry& r, const std::string& path)
{
    r.paths.erase(std::remove(r.paths.begin(), r.paths.end(), path), r.paths.end());
}

} // namespace

int create(std::string& pathTemplate)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> hold(r.lock);
    if (r.ending) {
        errno = ECANCELED;
        return -1;
    }
    const int fd = ::mkostemp(pathTemplate.data(), O_CLOEXEC);
    if (fd >= 0)
        r.paths.push_back(pathTemplate);
    return fd;
}

void forget(const std::string& path)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> hold(r.lock);
    dropFrom(r, path);
}

void discard(const std::string& path)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> hold(r.lock);
    ::unlink(path.c_str());
    dropFrom(r, path);
}

void discardAll()
{
    Registry& r = registry();
    std::lock_guard<std::mutex> hold(r.lock);
    r.ending = true;
    for (const auto& path : r.paths)
        ::unlink(path.c_str());
    r.paths.clear();
}

} // namespace platform::inflight
