#pragma once
// The drive list, folder list, file list and list box.
#include "platform/control.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

// The volumes: "/" and every mounted storage or network file system, by mount point.
// Writing Drive with any path selects the volume that holds it; reading it gives the
// volume's current folder (the process's current folder when it lies there).
class DriveList : public Control {
public:
    DriveList(Container& parent, const Rect& place);
    ~DriveList() override;
    std::string Drive() const;
    void setDrive(const std::string& path);   // a different volume runs Change
    int ListCount() const;
    std::string List(int index) const;
    Event<> Change;
    struct Impl;
private:
    std::unique_ptr<Impl> d;
};

// The classic folder list: the folder's ancestors, then its subfolders, indented. A double
// click or Enter opens a folder, which sets Path and runs Change.
class DirList : public Control {
public:
    DirList(Container& parent, const Rect& place);
    ~DirList() override;
    std::string Path() const;
    void setPath(const std::string& path);   // throws Error when it cannot be listed
    void Refresh();
    int ListCount() const;                   // the entries shown
    std::string List(int index) const;       // full path of an entry shown
    Event<> Change;
    struct Impl;
private:
    std::unique_ptr<Impl> d;
};

// The files of a folder that match a pattern ("*.wav;*.mid"), sorted by name without
// regard to case; hidden files are not listed.
class FileList : public Control {
public:
    FileList(Container& parent, const Rect& place);
    ~FileList() override;
    std::string Pattern() const;
    void setPattern(const std::string& pattern);
    // Read: the selected entry's name ("" when none). Written with a folder path: moves
    // there, pattern kept. Written with a plain name: shows exactly that name, literally.
    std::string FileName() const;
    void setFileName(const std::string& nameOrFolder);
    std::string Path() const;
    void setPath(const std::string& folder);
    int ListCount() const;
    int ListIndex() const;
    // Selects and runs Click inside the write, also when already selected. -1 selects
    // nothing and never fails; any other index outside the list throws Error.
    void setListIndex(int index);
    std::string List(int index) const;
    void Refresh();
    Event<> Click;
    struct Impl;
private:
    std::unique_ptr<Impl> d;
};

// An unsorted list of texts.
class ListBox : public Control {
public:
    ListBox(Container& parent, const Rect& place);
    ~ListBox() override;
    void AddItem(const std::string& item);
    void Clear();
    int ListCount() const;
    int ListIndex() const;
    void setListIndex(int index);   // as FileList: selects and runs Click
    std::string List(int index) const;
    std::string Text() const;       // the selected entry, "" when none
    Event<> Click;
    struct Impl;
private:
    std::unique_ptr<Impl> d;
};

} // namespace platform
