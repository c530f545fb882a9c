#pragma once
// What the queue's suites share: the queue folder of the test's program folder, the queue
// window opened as the main window's "Queue" opens it, and files read back.
#include "app/program.h"
#include "queue/queue_select.h"
#include "tests/program_fixture.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace fixtures {

// The names and contents of the files in a folder (none when it is missing).
inline std::map<std::string, std::string> filesIn(const std::string& folder)
{
    std::map<std::string, std::string> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        files[entry.path().filename().string()] = content.str();
    }
    return files;
}

class QueueTest : public ProgramTest {
protected:
    std::string queueFolder() const { return programFolder / "queue"; }

    quavelin::QueueSelect& openQueueWindow()
    {
        quavelin::forms::QueueSelect.Show();
        return quavelin::forms::QueueSelect.load();
    }

    // The texts of the message boxes asked so far.
    std::vector<std::string> messages() const
    {
        std::vector<std::string> texts;
        for (const auto& box : dialogs.boxes())
            texts.push_back(box.text);
        return texts;
    }
};

} // namespace fixtures
