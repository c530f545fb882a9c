#include "platform/application.h"

#include "platform/app.h"
#include "platform/artwork.h"
#include "platform/fonts.h"
#include "platform/end_on_signals.h"
#include "platform/form.h"
#include "platform/internal.h"
#include "platform/warm_up.h"

#include <QApplication>
#include <QIcon>

namespace platform {

struct Application::Impl {
    Impl(int& argc, char** argv) : qt(argc, argv) {}
    QApplication qt;
    WarmUp warmUp;
};

Application::Application(int& argc, char** argv)
{
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    d = std::make_unique<Impl>(argc, argv);
    QApplication::setApplicationName(internal::qs(app::Title()));
    useWindowFonts();
    QApplication::setWindowIcon(QIcon(internal::picture("quavelin")));
    // Windows come and go (the splash closes before the main window shows): the
    // program ends when the main window's close says so, not when none is visible.
    QApplication::setQuitOnLastWindowClosed(false);
    endOnSignals();
    app::setCommandLine(arguments);
    app::initialisePath(argc > 0 ? argv[0] : nullptr);
}

Application::~Application()
{
    // The windows go first, while the window system they were made with is still there.
    FormSlot::destroyAll();
    d.reset();
    finishEndingSignal();
}

int Application::run()
{
    if (app::Ended())
        return 0;
    return d->qt.exec();
}

} // namespace platform
