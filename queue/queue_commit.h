#pragma once
// The queue commit's work on disk: entering or making the queue folder, emptying it and
// copying the chosen files in. A file that a chosen entry names is never deleted or
// replaced, whatever spelling, link, bind mount or hard link the entry reaches it by.
#include "platform/fs.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace quavelin::queue {

// The chosen files by what they are, not by how their paths are spelt.
class ChosenFiles {
public:
    explicit ChosenFiles(const std::vector<std::string>& entries);
    bool includes(const std::optional<platform::FileIdentity>& file) const
    {
        return file && files_.count(*file) > 0;
    }

private:
    std::set<platform::FileIdentity> files_;
};

// Makes the queue folder the process's current folder, or makes it when it cannot be
// entered. Returns nothing when the folder is there, else why it can be neither entered nor
// made.
std::optional<std::string> enterOrMake(const std::string& queueFolder);

struct Emptying {
    int deleted = 0;
    int failed = 0;   // deletions that failed, or a folder that could not be read
};
// Deletes the files of the queue folder, except those the chosen files are.
Emptying emptyKeeping(const std::string& queueFolder, const ChosenFiles& chosen);

// The copying of one commit into the queue folder. It remembers which file each name's
// copy came from, so that a fresh start copies only what the folder does not hold yet (a
// second copy of a file needs room beside the first, which a full disk does not have), and
// so that in the end it tells exactly which chosen files the folder does not hold.
class Filling {
public:
    Filling(std::string queueFolder, const ChosenFiles& chosen);
    // Copies the file an entry names in under its name, replacing what is there unless
    // that is a chosen file. Returns whether the queue folder now holds the entry's file.
    bool copyIn(const std::string& entry);
    // Why each chosen file whose copy failed is not in the queue folder, in list order,
    // each file once.
    std::vector<std::string> notCopied() const;

private:
    bool holds(const std::string& entry) const;

    std::string queueFolder_;
    const ChosenFiles& chosen_;
    std::map<std::string, platform::FileIdentity> copiedFrom_;   // by name in the folder
    std::vector<std::pair<std::string, std::string>> failed_;   // entry, why
};

// The one message a commit that fell short shows.
std::string folderProblemMessage(const std::string& why);
std::string notCopiedMessage(const std::vector<std::string>& failures);

} // namespace quavelin::queue
