// Folder listing and file services: patterns, order, odd names, volumes and FileCopy.
#include "platform/case_folding.h"
#include "platform/error.h"
#include "platform/fs.h"
#include "platform/name_filter.h"
#include "platform/name_order.h"
#include "platform/testing.h"
#include "platform/volumes.h"
#include "tests/fixtures.h"
#include "tests/platform/fake_mounts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::Error;
namespace fs = platform::fs;
namespace stdfs = std::filesystem;

// Checks name matching, ordering, path splitting, volume lookup, folder listing, copying and file
// identity, using real temporary folders wherever files are involved. Many tests run a table of
// cases through one call and put the case into the failure message, so a failing row names itself.
// The listing tests also change a folder between two reads, so that a remembered reading cannot
// pass for a current one. After a failed copy the tests read the old file back and list its whole
// folder, which shows both damage and leftovers. Where permissions or mounts cannot be arranged, a
// test skips itself.
std::string contentOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every name in a folder, hidden ones too, sorted: what a service may have left behind.
std::vector<std::string> everyName(const std::string& folder)
{
    std::vector<std::string> names;
    // The iterator leaves out "." and ".." but gives names that start with a dot, which the
    // listings under test hide.
    for (const auto& entry : stdfs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // The iterator promises no order, so the names are sorted to compare with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

// ---- patterns and order ----------------------------------------------------------------

struct PatternCase {
    const char* name;
    const char* pattern;
    bool matches;
};

TEST(NamePattern, MatchesWildcardsWithoutRegardToCase)
{
    // A pattern is split at semicolons and one matching part is enough. "read*.*" takes "readme",
    // so a closing ".*" may stand for nothing at all. "*sip*" needs a second try: in "mississippi"
    // the first "si" is followed by "s", and only the later one by "p".
    const PatternCase cases[] = {
        {"GM_RESET.MID", "*.mid", true},
        {"song.mid", "*.MID", true},
        {"a.wav", "*.wav;*.mid", true},
        {"a.mid", "*.wav; *.mid", true},   // blanks around a part
        {"a.avi", "*.wav;*.mid", false},
        {"readme", "*.*", true},            // no dot, still every name
        {"a.b.c", "*.*", true},
        {"readme", "read*.*", true},
        {"read.me", "read*.*", true},
        {"readme", "*.mid", false},
        {"a.b.c", "*.c", true},
        {"abc", "a?c", true},
        {"ac", "a?c", false},
        {"abbc", "a?c", false},
        {"abc", "", false},                 // an empty pattern matches nothing
        {"abc", ";;", false},
        {"a*b.mid", "a*b.mid", true},
        {"aXb.mid", "a*b.mid", true},       // the pattern's "*" is a wildcard
        {"[a].mid", "[a].mid", true},       // "[" is not
        {"a.mid", "[a].mid", false},
        {"Ärger.MID", "ärger.mid", true},   // beyond ASCII
        {"ÉTÉ.wav", "été.WAV", true},
        {"Привет.mid", "привет.*", true},
        {"é.mid", "?.mid", true},           // "?" is one character, not one byte
        {"-x.mid", "-*", true},
        {"a\nb.mid", "a?b.mid", true},
        {"a\nb.mid", "a*", true},
        {"mississippi", "*sip*", true},
        {"mississippi", "m*s*s*p*i", true},
        {"mississippi", "m*x*", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("name \"") + c.name + "\", pattern \"" + c.pattern + "\"");
        EXPECT_EQ(fs::matchesPattern(c.name, c.pattern), c.matches);
    }
}

TEST(NamePattern, LiteralNameHasNoWildcards)
{
    // A literal filter takes its text as one whole name: wildcards lose their meaning, but case is
    // still ignored.
    const auto filter = fs::NameFilter::literal("a*.mid");
    EXPECT_TRUE(filter.matches("a*.mid"));
    EXPECT_TRUE(filter.matches("A*.MID"));
    EXPECT_FALSE(filter.matches("ab.mid"));
    EXPECT_TRUE(fs::NameFilter::literal("x;y?.mid").matches("x;y?.mid"));
    // Read as a pattern, the text would split into "x" and "y?.mid", and the second part would
    // match "y1.mid".
    EXPECT_FALSE(fs::NameFilter::literal("x;y?.mid").matches("y1.mid"));
}

// Both roads to the order: the comparison, and a folder's listing.
TEST(NameOrder, SortsWithoutRegardToCase)
{
    // The names are chosen for their edge cases. Digits compare as characters, so "10" precedes
    // "9". "_" lies between the capitals and the small letters, so it comes before "a" only when
    // folding goes to lower case. "zet" ends first and so precedes "Zeta".
    std::vector<std::string> names = {"b.mid", "A.mid", "a.mid", "C.wav", "_x",    "Zeta", "ärger",
                                      "Äpfel", "10.mid", "9.mid", "zet",  "ZETA.x", "Ärg"};
    fixtures::TempFolder folder;
    for (const auto& name : names)
        folder.write(name);
    // Names equal after folding still need a fixed order, or the sort could leave "A.mid" and
    // "a.mid" either way round. The capital has the lower byte and goes first.
    std::sort(names.begin(), names.end(), fs::nameLess);
    const std::vector<std::string> expected = {"10.mid", "9.mid", "_x",     "A.mid",
                                               "a.mid",  "b.mid", "C.wav",  "zet",
                                               "Zeta",   "ZETA.x", "Äpfel", "Ärg", "ärger"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(fs::listFiles(folder.path(), "*.*"), expected);

    // Names alike for their first fifteen characters and more, and names ending within them.
    fixtures::TempFolder alike;
    // The pair ending in "012345678a" is equal once folded, so the bytes decide and the capital
    // "S" leads. A letter sorts behind a digit, which puts "01A" after "012345679".
    const std::vector<std::string> alikeInOrder = {
        "Song Track 01",          "song track 0123",         "Song Track 01234567",
        "song track 012345678",   "Song Track 012345678a",   "song track 012345678a",
        "song track 012345678ab", "song track 012345678b",   "song track 012345679",
        "song track 01A",         "Song Track 01b"};
    for (const auto& name : alikeInOrder)
        alike.write(name);
    EXPECT_EQ(fs::listFiles(alike.path(), "*.*"), alikeInOrder);
    // std::sort requires that no name is less than itself; a comparison that breaks this gives
    // undefined behaviour.
    EXPECT_FALSE(fs::nameLess("a", "a"));
    EXPECT_EQ(fs::foldedName("GM_RESET.MID"), "gm_reset.mid");
    EXPECT_EQ(fs::foldedName("ÄÖÜ"), "äöü");
    EXPECT_EQ(fs::foldedName("bad\xff\xfe"), "bad\xff\xfe");   // not UTF-8: kept as it is
}

// ---- paths -----------------------------------------------------------------------------

TEST(Paths, NormaliseAndJoin)
{
    // ".." at the root stays at the root: "/a/../.." becomes "/" after its first ".." and remains
    // there. A relative path keeps a leading ".." because there is nothing before it to drop, and
    // an empty path stays empty instead of becoming ".".
    const std::pair<const char*, const char*> normalised[] = {
        {"/", "/"},         {"//", "/"},       {"/a/", "/a"},         {"/a//b/", "/a/b"},
        {"/a/./b", "/a/b"}, {"/a/b/..", "/a"}, {"/a/../..", "/"},     {"/..", "/"},
        {"a/b/", "a/b"},    {"./a", "a"},      {"../a", "../a"},      {"", ""},
    };
    for (const auto& [path, expected] : normalised)
        EXPECT_EQ(fs::normalise(path), expected) << "normalise(\"" << path << "\")";
    EXPECT_EQ(fs::join("/a/b", "c"), "/a/b/c");
    // The root already ends in a slash, so join must not add a second one.
    EXPECT_EQ(fs::join("/", "c"), "/c");
    // A relative path is hung onto the given folder and then normalised: "/a/b/c/.." gives "/a/b".
    // A path that starts at the root ignores that folder.
    EXPECT_EQ(fs::absolute("c/..", "/a/b"), "/a/b");
    EXPECT_EQ(fs::absolute("..", "/a/b"), "/a");
    EXPECT_EQ(fs::absolute("/x/", "/a/b"), "/x");
}

// A path's folder and name, as the lists and the cue sheets split it; joined, they give the
// path again.
TEST(Paths, FolderAndNameOfAPath)
{
    struct Split {
        const char* path;
        const char* folder;
        const char* name;
    };
    // The root keeps its slash as a folder, while a bare name has an empty folder. That difference
    // lets join tell "/a.wav" from "a.wav".
    const Split cases[] = {
        {"/a/b.mid", "/a", "b.mid"}, {"/a.wav", "/", "a.wav"}, {"a.wav", "", "a.wav"},
        {"a/b.mid", "a", "b.mid"},   {"/a/b/", "/a/b", ""},    {"/", "/", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("path \"") + c.path + "\"");
        EXPECT_EQ(fs::folderOf(c.path), c.folder);
        EXPECT_EQ(fs::nameOf(c.path), c.name);
        // Joining with an empty name has to give the closing slash back: "/a/b" and "" make
        // "/a/b/". With an empty folder join adds no slash, or "a.wav" would turn into "/a.wav".
        EXPECT_EQ(fs::join(fs::folderOf(c.path), fs::nameOf(c.path)), c.path);
    }
}

// ---- volumes ---------------------------------------------------------------------------

TEST(Volumes, MountTableKeepsStorageAndNetworkFileSystems)
{
    // Each line gives device, mount point, type and options. A blank inside a mount point is
    // written as the octal escape \040, since blanks separate the fields.
    const std::string table =
        "proc /proc proc rw 0 0\n"
        "sysfs /sys sysfs rw 0 0\n"
        "tmpfs /run tmpfs rw 0 0\n"
        "/dev/sda1 / ext4 rw 0 0\n"
        "/dev/sdb1 /media/me/My\\040Disk vfat rw 0 0\n"
        "server:/music /mnt/music nfs4 rw 0 0\n"
        "//nas/share /mnt/share cifs rw 0 0\n"
        "me@host:/x /mnt/ssh fuse.sshfs rw 0 0\n"
        "cgroup /sys/fs/cgroup/cpu cgroup rw 0 0\n"
        "\n";
    // The type in the third field decides: ext4, vfat, nfs4, cifs and fuse.sshfs stay, while proc,
    // sysfs, tmpfs and cgroup go. The empty line is passed over, and the result keeps the table's
    // order.
    const std::vector<std::string> expected = {"/", "/media/me/My Disk", "/mnt/music",
                                               "/mnt/share", "/mnt/ssh"};
    EXPECT_EQ(fs::mountPointsIn(table), expected);
}

TEST(Volumes, PathBelongsToLongestWholeFolderPrefix)
{
    const std::vector<std::string> volumes = {"/", "/media/usb", "/media/usb/inner"};
    // A volume counts only when its name ends where a folder name ends. "/media/usb2/a.mid" begins
    // with the letters of "/media/usb" but belongs to "/". Among the volumes that fit the longest
    // wins, so "/media/usb/inner/x" goes to the inner one.
    const std::pair<const char*, const char*> cases[] = {
        {"/", "/"},
        {"/home/me", "/"},
        {"/media/usb", "/media/usb"},
        {"/media/usb/", "/media/usb"},
        {"/media/usb/a.mid", "/media/usb"},
        {"/media/usb2/a.mid", "/"},
        {"/media/usb/inner/x", "/media/usb/inner"},
        {"/media/usb/inner2", "/media/usb"},
    };
    for (const auto& [path, volume] : cases)
        EXPECT_EQ(fs::volumeAmong(path, volumes), volume) << path;
}

TEST(Volumes, RootComesFirstAndFilesMountedOverFilesAreLeftOut)
{
    fixtures::TempFolder where;
    const std::string disk = where.mkdir("My Disk");
    const std::string other = where.mkdir("another");
    const std::string hosts = where.write("hosts");
    std::string escaped = disk;
    // Replaces the first blank in the path, so the temporary folder's own path must not contain
    // one.
    escaped.replace(escaped.find(' '), 1, "\\040");
    // The root stands second here and must still come out first. The volume named twice must
    // appear once, and the one mounted over the file "hosts" not at all.
    fixtures::FakeMountTable table("/dev/vdb1 " + other + " ext4 rw 0 0\n" + "/dev/vda / ext4 rw 0 0\n" +
                         "/dev/vda " + hosts + " ext4 rw 0 0\n" + "/dev/vdc " + escaped +
                         " ext4 rw 0 0\n" + "/dev/vdc " + escaped + " ext4 rw 0 0\n");
    const std::vector<std::string> expected = {"/", other, disk};
    EXPECT_EQ(fs::volumes(), expected);
    EXPECT_EQ(fs::volumeOf(disk + "/sub/x.mid"), disk);
    // The temporary folder itself is not in the table, only folders inside it, so it falls back to
    // the root.
    EXPECT_EQ(fs::volumeOf(where.path()), "/");
}

// ---- listing ---------------------------------------------------------------------------

TEST(ListFolder, ListsFoldersAndMatchingFilesSortedHiddenLeftOut)
{
    fixtures::TempFolder folder;
    for (const char* name : {"b.MID", "a.mid", "C.wav", "notes.txt", ".hidden.mid", "Z.Mid"})
        folder.write(name);
    folder.mkdir("Sub");
    folder.mkdir("apps");
    folder.mkdir(".secret");
    // Plain byte order would put "Sub" before "apps", because capitals have the lower codes.
    EXPECT_EQ(fs::listSubfolders(folder.path()), (std::vector<std::string>{"apps", "Sub"}));
    EXPECT_EQ(fs::listFiles(folder.path(), "*.mid;*.wav"),
              (std::vector<std::string>{"a.mid", "b.MID", "C.wav", "Z.Mid"}));
    // Every name matches, yet no folder is a file.
    EXPECT_EQ(fs::listFiles(folder.path(), "*.*"),
              (std::vector<std::string>{"a.mid", "b.MID", "C.wav", "notes.txt", "Z.Mid"}));
}

TEST(ListFolder, LinksCountAsWhatTheyLeadToOtherKindsAreLeftOut)
{
    fixtures::TempFolder folder;
    const std::string file = folder.write("real.mid");
    const std::string sub = folder.mkdir("realdir");
    // The links are judged by their targets: one counts as a file, the next as a folder, and the
    // dangling one as neither.
    stdfs::create_symlink(file, folder / "link.mid");
    stdfs::create_symlink(sub, folder / "linkdir");
    stdfs::create_symlink(folder / "missing", folder / "dangling.mid");
    // The pipe's name fits "*.*", so only a check of its kind can keep it out of the list.
    ASSERT_EQ(::mkfifo((folder / "pipe.mid").c_str(), 0600), 0);
    EXPECT_EQ(fs::listSubfolders(folder.path()),
              (std::vector<std::string>{"linkdir", "realdir"}));
    EXPECT_EQ(fs::listFiles(folder.path(), "*.*"),
              (std::vector<std::string>{"link.mid", "real.mid"}));
}

TEST(ListFolder, ManyFilesAllListedInOrder)
{
    fixtures::TempFolder folder;
    std::vector<std::string> expected;
    // Upper and lower case alternate, so byte order would split the names into two blocks. Folded,
    // they follow the five-digit number, whose leading zeros make text order and number order the
    // same.
    for (int i = 0; i < 10000; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "%s%05d.%s", i % 2 ? "Song" : "song", i,
                      i % 3 ? "mid" : "WAV");
        folder.write(name);
        // Every third name, from 0 on, ends in "WAV" and is left out. The other 6666 are added as
        // they are made, already in listing order.
        if (i % 3)
            expected.push_back(name);
    }
    folder.write("other.txt");
    EXPECT_EQ(fs::listFiles(folder.path(), "*.MID"), expected);
    // The 10000 songs and "other.txt".
    EXPECT_EQ(fs::listFiles(folder.path(), "*.*").size(), 10001u);
}

TEST(ListFolder, OddNamesAreListedAndMatchedLiterally)
{
    fixtures::TempFolder folder;
    const std::vector<std::string> odd = {"with blank.mid", "ünïcödé.MID", "star*.mid",
                                          "what?.mid", "semi;colon.mid", "[bracket].mid",
                                          "-dash.mid", "new\nline.mid"};
    for (const auto& name : odd)
        folder.write(name);
    folder.write("starX.mid");   // what "star*.mid" would match as a wildcard
    folder.write("whatX.mid");
    std::vector<std::string> every = odd;
    every.push_back("starX.mid");
    every.push_back("whatX.mid");
    // Sorted with the same comparison the listing is held to, so this test is about which names
    // appear and not about their order.
    std::sort(every.begin(), every.end(), fs::nameLess);
    EXPECT_EQ(fs::listFiles(folder.path(), "*.mid"), every);
    for (const auto& name : odd) {
        SCOPED_TRACE(name);
        // With "star*.mid" taken as a wildcard the list would also hold "starX.mid", so exactly
        // one name proves the literal match.
        EXPECT_EQ(fs::listFiles(folder.path(), fs::NameFilter::literal(name)),
                  std::vector<std::string>{name});
    }
}

// A folder read for the folder list serves the file list read right after it, only while
// nothing has changed: every change made between the two reads shows in the second, also
// one that leaves the folder's time as it was.
struct ChangeBetweenReads {
    const char* change;
    // Runs between the two reads. The second folder holds t.mid, the target of the link l.mid, so
    // a row can change what the link leads to without touching the folder that is listed.
    std::function<void(const std::string& folder, const fixtures::TempFolder& elsewhere)> make;
    // What the two listings must give after the change, in listing order.
    std::vector<std::string> folders;
    std::vector<std::string> files;
};

void PrintTo(const ChangeBetweenReads& row, std::ostream* os) { *os << row.change; }

// The folder last changed long ago, so that its time alone would tell a later change.
void setOldTime(const std::string& folder)
{
    // Access and modification time are both set. The inode's change time cannot be set this way
    // and moves to the present moment.
    const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    // A failed ASSERT returns only from this helper, not from the test that called it, and it
    // needs a function returning void.
    ASSERT_EQ(::utimensat(AT_FDCWD, folder.c_str(), old, 0), 0);
}

class ListFolderTwice : public ::testing::TestWithParam<ChangeBetweenReads> {};

TEST_P(ListFolderTwice, SeesEveryChangeMadeBetweenTheReads)
{
    const ChangeBetweenReads& row = GetParam();
    fixtures::TempFolder parent;
    fixtures::TempFolder elsewhere;
    const std::string folder = parent.mkdir("music");
    parent.write("music/a.mid");
    parent.write("music/b.wav");
    parent.mkdir("music/sub");
    // The target lies outside the listed folder, so replacing or removing it leaves the folder's
    // own entries and time alone.
    stdfs::create_symlink(elsewhere.write("t.mid"), folder + "/l.mid");
    // Has to follow the setup above, because each new entry would set the folder's time to now.
    setOldTime(folder);
    // This is the first of the two reads, and whatever is kept from it must not hide the change
    // below. The link leads to a file here, so only "sub" is listed.
    ASSERT_EQ(fs::listSubfolders(folder), std::vector<std::string>{"sub"});

    row.make(folder, elsewhere);

    // The files are asked for first, because a file list read straight after a folder list is
    // where the earlier reading could be used again.
    EXPECT_EQ(fs::listFiles(folder, "*.*"), row.files);
    EXPECT_EQ(fs::listSubfolders(folder), row.folders);
}

using Strings = std::vector<std::string>;
INSTANTIATE_TEST_SUITE_P(
    Changes, ListFolderTwice,
    ::testing::Values(
        ChangeBetweenReads{"nothing", [](const std::string&, const fixtures::TempFolder&) {},
                           Strings{"sub"}, Strings{"a.mid", "b.wav", "l.mid"}},
        ChangeBetweenReads{"a file added",
                           [](const std::string& folder, const fixtures::TempFolder&) {
                               std::ofstream(folder + "/c.mid") << "x";
                           },
                           Strings{"sub"}, Strings{"a.mid", "b.wav", "c.mid", "l.mid"}},
        ChangeBetweenReads{"a file renamed",
                           [](const std::string& folder, const fixtures::TempFolder&) {
                               // The new name also differs in case, and folded order still puts
                               // "B2.wav" between "a.mid" and "l.mid".
                               stdfs::rename(folder + "/b.wav", folder + "/B2.wav");
                           },
                           Strings{"sub"}, Strings{"a.mid", "B2.wav", "l.mid"}},
        ChangeBetweenReads{"a folder removed",
                           [](const std::string& folder, const fixtures::TempFolder&) {
                               // remove takes a folder only while it is empty, as "sub" is.
                               stdfs::remove(folder + "/sub");
                           },
                           Strings{}, Strings{"a.mid", "b.wav", "l.mid"}},
        ChangeBetweenReads{"a link now leads to a folder",
                           [](const std::string&, const fixtures::TempFolder& elsewhere) {
                               // The link itself is untouched, so the folder's time says nothing.
                               // Its target turns from a file into a folder, and "l.mid" has to
                               // move from the files to the subfolders.
                               stdfs::remove(elsewhere / "t.mid");
                               elsewhere.mkdir("t.mid");
                           },
                           Strings{"l.mid", "sub"}, Strings{"a.mid", "b.wav"}},
        ChangeBetweenReads{"a link now leads nowhere",
                           [](const std::string&, const fixtures::TempFolder& elsewhere) {
                               stdfs::remove(elsewhere / "t.mid");
                           },
                           Strings{"sub"}, Strings{"a.mid", "b.wav"}},
        ChangeBetweenReads{"another folder in its place, with the same time",
                           [](const std::string& folder, const fixtures::TempFolder&) {
                               // The old folder lives on under another name, so the new one cannot
                               // be given the same inode number.
                               stdfs::rename(folder, folder + ".old");
                               stdfs::create_directory(folder);
                               std::ofstream(folder + "/z.wav") << "x";
                               // With path and time both equal, only the folder's identity can
                               // tell the two apart.
                               setOldTime(folder);
                           },
                           Strings{}, Strings{"z.wav"}},
        ChangeBetweenReads{"a copy made here, the folder's time put back",
                           [](const std::string& folder, const fixtures::TempFolder& elsewhere) {
                               // The file comes in through the platform's own FileCopy. Afterwards
                               // the modification time is what it was at the first read, so that
                               // time alone would not give the new file away.
                               platform::FileCopy(elsewhere / "t.mid", folder + "/c.mid");
                               setOldTime(folder);
                           },
                           Strings{"sub"}, Strings{"a.mid", "b.wav", "c.mid", "l.mid"}},
        ChangeBetweenReads{"a file deleted here, the folder's time put back",
                           [](const std::string& folder, const fixtures::TempFolder&) {
                               // The same for a removal: DeleteFile takes the entry out, and the
                               // time is set back after it.
                               platform::DeleteFile(folder + "/a.mid");
                               setOldTime(folder);
                           },
                           Strings{"sub"}, Strings{"b.wav", "l.mid"}}));

// Either listing of a folder that cannot be read: what it says, "no error" when it lists.
struct Lister {
    const char* what;
    std::function<void(const std::string& folder)> list;
};
// Both listings go through the same checks, so they must fail alike.
const Lister listers[] = {
    {"subfolders", [](const std::string& folder) { fs::listSubfolders(folder); }},
    {"files", [](const std::string& folder) { fs::listFiles(folder, "*.*"); }},
};

std::string messageListing(const Lister& lister, const std::string& folder)
{
    try {
        // The list itself is thrown away; only the error matters. An exception of another type is
        // not caught here and fails the test.
        lister.list(folder);
    } catch (const Error& e) {
        return e.what();
    }
    // Holds none of the words the callers look for, so a listing that wrongly succeeds fails their
    // checks.
    return "no error";
}

TEST(ListFolder, FolderThatCannotBeReadThrowsNamingItAndWhy)
{
    fixtures::TempFolder folder;
    const std::string file = folder.write("a.mid");
    for (const Lister& lister : listers) {
        SCOPED_TRACE(lister.what);
        const std::string missing = messageListing(lister, folder / "missing");
        EXPECT_NE(missing.find(folder / "missing"), std::string::npos) << missing;
        EXPECT_NE(missing.find("No such file or directory"), std::string::npos) << missing;
        const std::string notFolder = messageListing(lister, file);
        EXPECT_NE(notFolder.find("Not a directory"), std::string::npos) << notFolder;
        // An empty name gets a message of its own, since there is no path to put into one.
        EXPECT_NE(messageListing(lister, "").find("No folder"), std::string::npos);
    }
}

TEST(ListFolder, UnreadableFolderThrows)
{
    fixtures::TempFolder folder;
    const std::string locked = folder.mkdir("locked");
    ::chmod(locked.c_str(), 0);
    // Root usually passes over permission bits, but not when that privilege has been taken away.
    // Access is therefore tried as well, and the test skips only when the folder can still be
    // read.
    if (::geteuid() == 0 && ::access(locked.c_str(), R_OK) == 0)
        GTEST_SKIP() << "running as root: permissions do not keep us out";
    for (const Lister& lister : listers) {
        SCOPED_TRACE(lister.what);
        const std::string message = messageListing(lister, locked);
        EXPECT_NE(message.find("Permission denied"), std::string::npos) << message;
    }
}

// ---- FileCopy --------------------------------------------------------------------------

class FileCopyTest : public ::testing::Test {
protected:
    // Source and target have separate folders, so a list of the target folder shows only what the
    // copy put there.
    fixtures::TempFolder from;
    fixtures::TempFolder to;
};

TEST_F(FileCopyTest, ReplacesTheTargetAndLeavesNothingElse)
{
    const std::string source = from.write("a.mid", "new");
    ::chmod(source.c_str(), 0640);
    // The old content has 25 bytes and the new one 3, so a target overwritten without being cut
    // short would keep a tail of the old text.
    const std::string target = to.write("a.mid", "a much longer old content");
    platform::FileCopy(source, target);
    EXPECT_EQ(contentOf(target), "new");
    struct stat st {};
    ::stat(target.c_str(), &st);
    // The mask drops the file type bits and leaves the permissions, which must come from the
    // source and not from the old target.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(everyName(to.path()), std::vector<std::string>{"a.mid"});
}

TEST_F(FileCopyTest, CopiesLargeFilesAndFilesThatClaimToBeEmpty)
{
    // 3145745 bytes: the extra 17 leave a short last piece for a copy that works in blocks.
    std::string big(3 * 1024 * 1024 + 17, '\0');
    // i * 7 alone repeats every 256 bytes. Adding i / 4096 shifts the pattern by one for each 4096
    // bytes, so byte 0 is 0 and byte 4096 is 1, and neighbouring blocks in the wrong order would
    // show.
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 7 + i / 4096);
    const std::string source = from.write("big.avi", big);
    platform::FileCopy(source, to / "big.avi");
    EXPECT_EQ(contentOf(to / "big.avi"), big);

    // The kernel's own copy reads nothing from files of /proc; they still copy.
    platform::FileCopy("/proc/self/status", to / "status");
    // The file describes the running process and can change between two reads, so one field is
    // looked for instead of comparing the whole text.
    EXPECT_NE(contentOf(to / "status").find("Name:"), std::string::npos);
}

TEST_F(FileCopyTest, RefusesToCopyAFileOntoItself)
{
    const std::string source = from.write("a.mid", "precious");
    stdfs::create_hard_link(source, from / "hard.mid");
    stdfs::create_symlink(source, from / "soft.mid");
    // Four ways to name the same file. Only the first has the same text as the source, so
    // comparing path strings would let the others through.
    for (const std::string& target : {source, from / "hard.mid", from / "soft.mid",
                                      from.path() + "/./a.mid"}) {
        SCOPED_TRACE(target);
        EXPECT_THROW(platform::FileCopy(source, target), Error);
        // Opening the target for writing before noticing that it is the source would have emptied
        // the file.
        EXPECT_EQ(contentOf(source), "precious");
    }
    EXPECT_EQ(everyName(from.path()), (std::vector<std::string>{"a.mid", "hard.mid", "soft.mid"}));
}

TEST_F(FileCopyTest, FailureLeavesTheTargetAsItWas)
{
    const std::string target = to.write("a.mid", "old");
    const std::string folder = from.mkdir("folder");
    // Opening a pipe for reading normally waits for a writer, and none ever comes here.
    ASSERT_EQ(::mkfifo((from / "pipe").c_str(), 0600), 0);
    for (const std::string& source : {from / "missing.mid", folder, from / "pipe"}) {
        SCOPED_TRACE(source);
        EXPECT_THROW(platform::FileCopy(source, target), Error);   // the pipe must not hang
        EXPECT_EQ(contentOf(target), "old");
    }
    EXPECT_EQ(everyName(to.path()), std::vector<std::string>{"a.mid"});

    const std::string source = from.write("b.mid");
    EXPECT_THROW(platform::FileCopy(source, to.path()), Error);   // onto a folder
    EXPECT_THROW(platform::FileCopy(source, to / "missing/b.mid"), Error);
    // Only the message is checked here; that this call throws is already required by the first row
    // of the loop.
    try {
        platform::FileCopy(from / "missing.mid", target);
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find(from / "missing.mid"), std::string::npos);
    }
}

TEST_F(FileCopyTest, AFullDiskLeavesTheTargetAsItWasAndNoTemporaryCopy)
{
    const std::string source = from.write("a.mid", std::string(300000, 'n'));
    const std::string target = to.write("a.mid", "old");
    // Each amount is less than the 300000 bytes needed: 0 leaves no room at all, and the others
    // run out at different points of the copy.
    for (const long long room : {0LL, 1000LL, 200000LL}) {
        SCOPED_TRACE(room);
        // Declared inside the loop, so each round has an object of its own.
        const platform::testing::DiskSpace disk(room);
        try {
            platform::FileCopy(source, target);
            // Records a failure without throwing, so the handler below does not swallow it.
            ADD_FAILURE() << "copied onto a full disk";
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find("No space left on device"), std::string::npos)
                << e.what();
        }
        // The old file must survive even when part of the new one had already been written.
        EXPECT_EQ(contentOf(target), "old");
        EXPECT_EQ(everyName(to.path()), std::vector<std::string>{"a.mid"});
    }
}

// ---- file identity ---------------------------------------------------------------------

TEST(FileIdentity, OneFileByEverySpellingAndLinkAndNeverAnother)
{
    fixtures::TempFolder folder;
    const std::string file = folder.write("sub/a.wav", "same");
    const std::string copy = folder.write("copy.wav", "same");
    stdfs::create_hard_link(file, folder / "hard.wav");
    stdfs::create_symlink(file, folder / "soft.wav");
    stdfs::create_directory_symlink(folder / "sub", folder / "linked");
    struct Row {
        std::string a, b;
        bool same;
    };
    // Identity follows the file and not its name or content. A missing file is not the same even
    // as itself, because there is nothing to compare, and two empty paths fare alike.
    const Row rows[] = {
        {file, file, true},
        {file, folder.path() + "/./sub/../sub//a.wav", true},
        {file, folder / "hard.wav", true},
        {file, folder / "soft.wav", true},
        {file, folder / "linked/a.wav", true},
        {folder / "sub", folder / "linked", true},
        {file, copy, false},   // the same content in another file
        {file, folder / "missing.wav", false},
        {folder / "missing.wav", folder / "missing.wav", false},
        {"", "", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.a + " | " + row.b);
        EXPECT_EQ(platform::SameFile(row.a, row.b), row.same);
    }
}

// A bind mount shows one folder at a second path without a link, so resolving links in the two
// paths would still leave them different.
TEST(FileIdentity, OneFolderThroughABindMount)
{
    fixtures::TempFolder folder;
    const std::string real = folder.mkdir("real");
    const std::string file = folder.write("real/a.wav");
    const std::string elsewhere = folder.mkdir("elsewhere");
    // Declared after the folder and so destroyed before it, while the mounted paths still exist.
    fixtures::Mounts mounts;
    if (!mounts.bind(real, elsewhere))
        GTEST_SKIP() << "this process may not mount";
    EXPECT_TRUE(platform::SameFile(real, elsewhere));
    EXPECT_TRUE(platform::SameFile(file, elsewhere + "/a.wav"));
    // The parent is another folder, although the real one lies inside it.
    EXPECT_FALSE(platform::SameFile(real, folder.path()));
}

// ---- folders ---------------------------------------------------------------------------

class CurrentFolderKept : public ::testing::Test {
protected:
    // The current folder belongs to the whole process, so later tests would otherwise start in a
    // folder that no longer exists. The test's own temporary folder is already gone when this
    // runs, as locals of the test body end before the fixture does.
    ~CurrentFolderKept() override
    {
        if (::chdir(saved_.c_str()) != 0)
            ADD_FAILURE() << "cannot go back to " << saved_;
    }
    // Read when the fixture is built, before the test body can move away.
    std::string saved_ = fs::currentFolder();
};

TEST_F(CurrentFolderKept, FolderServices)
{
    fixtures::TempFolder folder;
    const std::string made = folder / "new";
    platform::MkDir(made);
    EXPECT_TRUE(platform::IsFolder(made));
    EXPECT_FALSE(platform::IsFile(made));
    EXPECT_THROW(platform::MkDir(made), Error);
    // MkDir makes one level only; missing parents are an error and are not created.
    EXPECT_THROW(platform::MkDir(folder / "no/such/parent"), Error);

    platform::ChDir(made);
    // The system reports the current folder with links resolved, so the expected path is resolved
    // too, in case the temporary folder is reached through a link.
    EXPECT_EQ(fs::currentFolder(), platform::RealPath(made));
    EXPECT_THROW(platform::ChDir(folder / "missing"), Error);
    // A failed change must leave the process where it was.
    EXPECT_EQ(fs::currentFolder(), platform::RealPath(made));

    const std::string file = folder.write("f.mid");
    EXPECT_TRUE(platform::IsFile(file));
    EXPECT_FALSE(platform::IsFolder(file));
    EXPECT_EQ(platform::RealPath(made + "/../f.mid"), platform::RealPath(file));
    // RealPath answers a missing path with an empty string, where MkDir and ChDir throw.
    EXPECT_EQ(platform::RealPath(folder / "missing"), "");
}

} // namespace
