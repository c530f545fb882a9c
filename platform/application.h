#pragma once
// The program's application object: the window system, the command line and the program
// folder, and the event loop.
#include <memory>

namespace platform {

class Application {
public:
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    // Runs the event loop until the program ends.
    int run();
private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace platform
