// The one main of every test suite: a QApplication on the offscreen platform, fake sinks,
// so no screen and no sound card are needed.
#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

#include "platform/app.h"
#include "platform/fonts.h"

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QUAVELIN_AUDIO_SINK", "fakesink sync=true", 0);
    setenv("QUAVELIN_VIDEO_SINK", "fakesink sync=true", 0);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    platform::useWindowFonts();   // as the program: the windows' faces and their substitutes
    platform::app::initialisePath(argv[0]);
    return RUN_ALL_TESTS();
}
