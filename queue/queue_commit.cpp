#include "queue/queue_commit.h"

#include "platform/error.h"
#include "platform/fs.h"

#include <system_error>

namespace quavelin::queue {

namespace {
// A long list of failures would make a message box taller than the screen.
constexpr size_t FailuresShown = 10;
} // namespace

ChosenFiles::ChosenFiles(const std::vector<std::string>& entries)
{
    for (const auto& entry : entries) {
        if (const auto file = platform::IdentityOf(entry))
            files_.insert(*file);
    }
}

std::string enterOrMake(const std::string& queueFolder)
{
    try {
        platform::ChDir(queueFolder + "/");
        return {};
    } catch (const platform::Error& entering) {
        try {
            platform::MkDir(queueFolder);
            return {};
        } catch (const platform::Error& making) {
            // A folder that is there but cannot be entered: why it cannot is the news.
            return platform::IsFolder(queueFolder) ? entering.what() : making.what();
        }
    }
}

Emptying emptyKeeping(const std::string& queueFolder, const ChosenFiles& chosen)
{
    Emptying result;
    platform::fs::Listing listing;
    try {
        listing = platform::fs::listFolder(queueFolder, "*.*", false, true);
    } catch (const platform::Error&) {
        ++result.failed;
        return result;
    }
    for (const auto& name : listing.files) {
        const std::string path = platform::fs::join(queueFolder, name);
        if (chosen.includes(platform::IdentityOf(path)))
            continue;
        // One name at a time, literally: a name may hold "*" or "?".
        try {
            platform::DeleteFile(path);
            ++result.deleted;
        } catch (const platform::Error&) {
            ++result.failed;
        }
    }
    return result;
}

std::string copyIn(const std::string& entry, const std::string& queueFolder,
                   const ChosenFiles& chosen)
{
    const std::string target = platform::fs::join(queueFolder, platform::fs::nameOf(entry));
    const auto source = platform::IdentityOf(entry);
    const auto replaced = platform::IdentityOf(target);
    if (source && source == replaced)
        return {};
    if (chosen.includes(replaced))
        return "\"" + entry + "\" was not copied: it would replace \"" + target +
               "\", which is a chosen file too.";
    try {
        platform::FileCopy(entry, target);
    } catch (const platform::Error& error) {
        return error.what();
    }
    return {};
}

std::string folderProblemMessage(const std::string& why)
{
    return "No file was copied: the queue folder can be neither opened nor made.\n\n" + why;
}

std::string notCopiedMessage(const std::vector<std::string>& failures)
{
    std::string text = failures.size() == 1 ? "One file could not be copied into the queue:\n"
                                            : std::to_string(failures.size()) +
                                                  " files could not be copied into the queue:\n";
    for (size_t i = 0; i < failures.size() && i < FailuresShown; ++i)
        text += "\n" + failures[i];
    if (failures.size() > FailuresShown)
        text += "\n(and " + std::to_string(failures.size() - FailuresShown) + " more)";
    return text;
}

} // namespace quavelin::queue
