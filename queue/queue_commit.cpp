/*
 * Puts a commit on disk in an order the caller must keep: enter or make the folder, take the
 * chosen files' identities, delete the other files, then copy the entries in one by one. Emptying
 * and copying both ask the same ChosenFiles which files to spare; Filling keeps only a reference
 * to it, so it has to outlive the Filling. Failed deletions are counted and failed copies noted
 * with their reasons, so one bad file does not stop the rest.
 */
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
        // An entry without an identity is left out, so it protects nothing.
        if (const auto file = platform::IdentityOf(entry))
            files_.insert(*file);
    }
}

std::optional<std::string> enterOrMake(const std::string& queueFolder)
{
    try {
        platform::ChDir(queueFolder + "/");
        return std::nullopt;
    } catch (const platform::Error& entering) {
        try {
            // A folder made here is not entered; the later steps reach it by its full path.
            platform::MkDir(queueFolder);
            return std::nullopt;
        } catch (const platform::Error& making) {
            // A folder that is there but cannot be entered: why it cannot is the news.
            return platform::IsFolder(queueFolder) ? entering.what() : making.what();
        }
    }
}

Emptying emptyKeeping(const std::string& queueFolder, const ChosenFiles& chosen)
{
    Emptying result;
    std::vector<std::string> listing;
    try {
        listing = platform::fs::listFiles(queueFolder, "*.*");
    } catch (const platform::Error&) {
        // An unreadable folder gives deleted 0 and failed 1, which keeps the caller from starting
        // the copying over.
        ++result.failed;
        return result;
    }
    for (const auto& name : listing) {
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

Filling::Filling(std::string queueFolder, const ChosenFiles& chosen)
    : queueFolder_(std::move(queueFolder)), chosen_(chosen)
{
}

bool Filling::holds(const std::string& entry) const
{
    const auto source = platform::IdentityOf(entry);
    // With no identity nothing can be matched, so copyIn goes on to try the copy.
    if (!source)
        return false;
    const std::string name = platform::fs::nameOf(entry);
    const auto copied = copiedFrom_.find(name);
    if (copied != copiedFrom_.end() && copied->second == *source)
        return true;
    // The queue's own file, chosen by whatever road.
    return platform::IdentityOf(platform::fs::join(queueFolder_, name)) == source;
}

bool Filling::copyIn(const std::string& entry)
{
    if (holds(entry))
        return true;
    const std::string name = platform::fs::nameOf(entry);
    const std::string target = platform::fs::join(queueFolder_, name);
    // With "/a/x.mid" and the queue's own "x.mid" both chosen, emptying kept the latter, and this
    // copy would overwrite it.
    if (chosen_.includes(platform::IdentityOf(target))) {
        failed_.emplace_back(entry, "\"" + entry + "\" was not copied: it would replace \"" +
                                        target + "\", which is a chosen file too.");
        return false;
    }
    const auto source = platform::IdentityOf(entry);
    try {
        platform::FileCopy(entry, target);
    } catch (const platform::Error& error) {
        failed_.emplace_back(entry, error.what());
        return false;
    }
    if (source)
        copiedFrom_[name] = *source;
    else
        copiedFrom_.erase(name);
    return true;
}

std::vector<std::string> Filling::notCopied() const
{
    std::vector<std::string> why;
    std::set<std::string> told;
    for (const auto& [entry, reason] : failed_) {
        // Two passes can note one entry twice, or note a failure that the second pass made good;
        // the first reason is kept.
        if (!holds(entry) && told.insert(entry).second)
            why.push_back(reason);
    }
    return why;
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
    // With 12 failures, ten are listed and "(and 2 more)" follows.
    if (failures.size() > FailuresShown)
        text += "\n(and " + std::to_string(failures.size() - FailuresShown) + " more)";
    return text;
}

} // namespace quavelin::queue
