#pragma once
// A test that starts the program's windows afresh: no window loaded, module-level
// variables cleared, message boxes and pop-up menus scripted, a temporary program folder.
#include "app/form2.h"
#include "app/program.h"
#include "platform/app.h"
#include "platform/testing.h"
#include "player/form3.h"
#include "tests/fixtures.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

namespace fixtures {

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        quavelin::resetProgram();
        platform::app::setCommandLine(std::string());
        platform::app::setPath(programFolder.path());
    }

    void TearDown() override
    {
        quavelin::resetProgram();
        // Dropped windows go when control returns to the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Starts the program with a command line as main() does and lets the splash's timer
    // show the main window at once instead of after its second.
    quavelin::Form3& startMainWindow(const std::string& commandLine = {})
    {
        platform::app::setCommandLine(commandLine);
        quavelin::startProgram();
        quavelin::forms::Form2->Timer1.fire();
        return quavelin::forms::Form3.load();
    }

    platform::testing::DialogScript dialogs;
    TempFolder programFolder;   // the program folder (where the queue folder goes)
    TempFolder media;           // a folder for the test's own files
};

} // namespace fixtures
