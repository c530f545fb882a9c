#pragma once
// The queue commit's work on disk: entering or making the queue folder, emptying it and
// copying the chosen files in. A file that a chosen entry names is never deleted or
// replaced, whatever spelling or link the entry reaches it by.
#include <set>
#include <string>
#include <vector>

namespace quavelin::queue {

// The chosen files by their real paths (links, "." and ".." resolved).
class ChosenFiles {
public:
    explicit ChosenFiles(const std::vector<std::string>& entries);
    bool includes(const std::string& realPath) const { return real_.count(realPath) > 0; }

private:
    std::set<std::string> real_;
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

// The name an entry is copied under: the part after its last "/".
std::string nameOf(const std::string& entry);

// Copies the file an entry names into the queue folder under its name, replacing what is
// there unless that is the entry's own file (then nothing needs doing) or another chosen
// file. Returns "" when the queue folder holds the entry's file, else why it does not.
std::string copyIn(const std::string& entry, const std::string& queueFolder,
                   const ChosenFiles& chosen);

// The one message a commit that fell short shows.
std::string folderProblemMessage(const std::string& why);
std::string notCopiedMessage(const std::vector<std::string>& failures);

} // namespace quavelin::queue
