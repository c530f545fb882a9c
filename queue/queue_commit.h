#pragma once
// The queue commit's work on disk: entering or making the queue folder, emptying it and
// copying the chosen files in. A file that a chosen entry names is never deleted or
// replaced, whatever spelling, link, bind mount or hard link the entry reaches it by.
#include "platform/fs.h"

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
// entered. Returns "" when the folder is there, else why it can be neither entered nor made.
std::string enterOrMake(const std::string& queueFolder);

struct Emptying {
    int deleted = 0;
    int failed = 0;   // deletions that failed, or a folder that could not be read
};
// Deletes the files of the queue folder, except those the chosen files are.
Emptying emptyKeeping(const std::string& queueFolder, const ChosenFiles& chosen);

// Copies the file an entry names into the queue folder under its name, replacing what is
// there unless that is the entry's own file (then nothing needs doing) or another chosen
// file. Returns "" when the queue folder holds the entry's file, else why it does not.
std::string copyIn(const std::string& entry, const std::string& queueFolder,
                   const ChosenFiles& chosen);

// The one message a commit that fell short shows.
std::string folderProblemMessage(const std::string& why);
std::string notCopiedMessage(const std::vector<std::string>& failures);

} // namespace quavelin::queue
