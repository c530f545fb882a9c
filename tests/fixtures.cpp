/*
 * Gives the suites disposable surroundings and ways to wait on Qt. The folder and mount helpers
 * tie cleanup to object lifetime, so a folder that holds mount points must be declared before its
 * Mounts object, whose destructor then runs first. The waiting helpers run events on the calling
 * thread, and the last helper is plain geometry on a message box's reported position.
 */
#include "tests/fixtures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/mount.h>

namespace fixtures {

namespace stdfs = std::filesystem;

TempFolder::TempFolder()
{
    // mkdtemp replaces the X's in place, so it needs the string's own writable buffer.
    std::string templ = (stdfs::temp_directory_path() / "quavelin-test-XXXXXX").string();
    char* made = mkdtemp(templ.data());
    path_ = made ? std::string(made) : std::string();
}

TempFolder::~TempFolder()
{
    std::error_code ec;
    // Folders a test made unreadable must be readable again to be removed.
    for (auto it = stdfs::recursive_directory_iterator(
             path_, stdfs::directory_options::skip_permission_denied, ec);
         !ec && it != stdfs::recursive_directory_iterator(); it.increment(ec)) {
        // The entry is opened up before increment steps into it, so an unreadable subfolder can
        // still be walked. increment then sets ec afresh, so one failed change does not end the
        // loop.
        stdfs::permissions(it->path(), stdfs::perms::owner_all, stdfs::perm_options::add, ec);
    }
    stdfs::permissions(path_, stdfs::perms::owner_all, stdfs::perm_options::add, ec);
    stdfs::remove_all(path_, ec);
}

std::string TempFolder::operator/(const std::string& relative) const
{
    return path_ + "/" + relative;
}

std::string TempFolder::write(const std::string& relative, const std::string& content) const
{
    const std::string full = *this / relative;
    stdfs::create_directories(stdfs::path(full).parent_path());
    // The temporary stream closes at the end of this statement, so the content is flushed before
    // the path is returned.
    std::ofstream(full, std::ios::binary) << content;
    return full;
}

std::string TempFolder::mkdir(const std::string& relative) const
{
    const std::string full = *this / relative;
    stdfs::create_directories(full);
    return full;
}

Mounts::~Mounts()
{
    // Newest first, since a later mount may lie inside or on top of an earlier one.
    for (auto point = points_.rbegin(); point != points_.rend(); ++point)
        ::umount2(point->c_str(), MNT_DETACH);
}

bool Mounts::bind(const std::string& folder, const std::string& at)
{
    if (::mount(folder.c_str(), at.c_str(), nullptr, MS_BIND, nullptr) != 0)
        return false;
    // Recorded only after the mount succeeded, so the destructor leaves a failed one alone.
    points_.push_back(at);
    return true;
}

bool Mounts::tmpfs(const std::string& at, const std::string& size)
{
    const std::string options = "size=" + size;
    if (::mount("tmpfs", at.c_str(), "tmpfs", 0, options.c_str()) != 0)
        return false;
    points_.push_back(at);
    return true;
}

bool waitUntil(const std::function<bool()>& condition, int limitMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        // Past the limit the condition gets one last look, since it may have come true after the
        // check above.
        if (clock.elapsed() > limitMs)
            return condition();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return true;
}

void spin(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
}

std::string buildDir() { return QUAVELIN_BUILD_DIR; }

::testing::AssertionResult fitsTheScreen(const platform::testing::ShownBox& shown)
{
    const auto inside = [](const platform::testing::PixelRect& r, int width, int height) {
        return r.left >= 0 && r.top >= 0 && r.left + r.width <= width &&
               r.top + r.height <= height;
    };
    const auto& box = shown.box;
    if (!inside(box, shown.screenWidth, shown.screenHeight))
        return ::testing::AssertionFailure()
               << "a box of " << box.width << " x " << box.height << " at " << box.left << ", "
               << box.top << " on a screen of " << shown.screenWidth << " x "
               << shown.screenHeight;
    for (const auto& button : shown.buttons) {
        // Buttons are placed relative to the box, so they are checked against its size, not the
        // screen's.
        if (!inside(button, box.width, box.height))
            return ::testing::AssertionFailure()
                   << "a button at " << button.left << ", " << button.top << " in a box of "
                   << box.width << " x " << box.height;
    }
    return ::testing::AssertionSuccess();
}

} // namespace fixtures
