#pragma once
// Small helpers shared by the suites: a temporary folder per test, files in it, and a
// wait that lets the event loop run.
#include "platform/testing.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fixtures {

// A fresh folder, removed (with what it holds) when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }
    // Writes a file (folders made as needed); returns its full path.
    std::string write(const std::string& relative, const std::string& content = "x") const;
    std::string mkdir(const std::string& relative) const;
    std::string operator/(const std::string& relative) const;
private:
    std::string path_;
};

// Mounts made by a test, undone when the object goes (detached, so that a current folder
// inside one does not keep it). Each returns false where this process may not mount.
class Mounts {
public:
    Mounts() = default;
    ~Mounts();
    Mounts(const Mounts&) = delete;
    Mounts& operator=(const Mounts&) = delete;
    bool bind(const std::string& folder, const std::string& at);
    bool tmpfs(const std::string& at, const std::string& size);   // size as "4m"

private:
    std::vector<std::string> points_;
};

// Runs the event loop until the condition holds or the limit passes; returns the
// condition's last value. The limit only keeps a broken test from hanging.
bool waitUntil(const std::function<bool()>& condition, int limitMs = 10000);
// Runs the event loop for a while.
void spin(int ms);

// The build tree (where the program and its reset songs are).
std::string buildDir();

// Whether a message box lies wholly on the screen and its buttons wholly within it.
::testing::AssertionResult fitsTheScreen(const platform::testing::ShownBox& shown);

} // namespace fixtures
