/*
 * Keeps the program's process-wide facts (command line, program folder, whether it has ended) and
 * offers small services beside them: numbers as text and starting other programs. The two strings
 * live in function-local statics, so they exist from their first use on. The setters replace them
 * whole, and Path works out the folder by itself when none has been set.
 */
#include "platform/app.h"

#include "platform/error.h"
#include "platform/form.h"
#include "platform/internal.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <atomic>
#include <filesystem>

namespace platform::app {

namespace {
std::string& commandLine()
{
    static std::string text;
    return text;
}
std::string& programFolder()
{
    static std::string folder;
    return folder;
}
// Read by the thread that watches for signals too.
std::atomic<bool> ended{false};
} // namespace

std::string Title() { return "Quavelin"; }
int Major() { return 2; }
int Minor() { return 2; }
int Revision() { return 56; }

std::string Path()
{
    // initialisePath stores at least "/", so the search is not repeated unless setPath puts an
    // empty folder back.
    if (programFolder().empty())
        initialisePath(nullptr);
    return programFolder();
}

std::string CommandLine() { return commandLine(); }

void setCommandLine(const std::vector<std::string>& arguments)
{
    std::string joined;
    for (const auto& argument : arguments) {
        // The blank comes only after some text: "/play" and "a.mid" give "/play a.mid". Arguments
        // holding blanks are not quoted, so their bounds are lost.
        if (!joined.empty())
            joined += ' ';
        joined += argument;
    }
    commandLine() = joined;
}

void setCommandLine(const std::string& text) { commandLine() = text; }

void setPath(const std::string& folder) { programFolder() = folder; }

void initialisePath(const char* argv0)
{
    namespace stdfs = std::filesystem;
    std::error_code ec;
    // /proc/self/exe names the executable with every link resolved, as an installed
    // program started through <prefix>/bin/quavelin must find its own folder.
    stdfs::path exe = stdfs::read_symlink("/proc/self/exe", ec);
    // argv0 is only the fallback; when neither way works, exe is empty and the folder becomes "/".
    if (ec && argv0)
        exe = stdfs::canonical(argv0, ec);
    std::string folder = exe.parent_path().string();
    programFolder() = folder.empty() ? std::string("/") : folder;
}

void End()
{
    // Set before the windows go, so that code run meanwhile already sees Ended. It also covers an
    // end before the event loop starts, where quit has no effect: Application::run returns at once
    // on this flag.
    ended = true;
    FormSlot::dropAll();
    QCoreApplication::quit();
}

bool Ended() { return ended; }
void resetEnded() { ended = false; }

} // namespace platform::app

namespace platform {

std::string CStr(long number) { return std::to_string(number); }

std::string Str(long number)
{
    return number < 0 ? std::to_string(number) : " " + std::to_string(number);
}

bool FoundOnPath(const std::string& program)
{
    const QString name = internal::qs(program);
    // A name with a slash is taken as a path, a relative one from the current folder, and PATH is
    // not searched.
    if (name.contains('/')) {
        QFileInfo info(name);
        return info.isFile() && info.isExecutable();
    }
    return !QStandardPaths::findExecutable(name).isEmpty();
}

void Shell(const std::string& program, const std::vector<std::string>& arguments)
{
    if (!FoundOnPath(program))
        throw Error("The program \"" + program + "\" could not be started: it was not found.");
    QProcess process;
    process.setProgram(internal::qs(program));
    QStringList list;
    for (const auto& argument : arguments)
        list << internal::qs(argument);
    process.setArguments(list);
    if (!process.startDetached())
        throw Error("The program \"" + program + "\" could not be started: " +
                    internal::ss(process.errorString()) + ".");
}

} // namespace platform
