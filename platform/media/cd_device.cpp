#include "platform/media/cd_device.h"

#include "platform/fs.h"
#include "platform/media/file_facts.h"
#include "platform/media/plain_reason.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <linux/cdrom.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform::media {

namespace {

bool isBlockDevice(const std::string& path)
{
    // stat follows symbolic links, so a link such as "/dev/cdrom" counts as the drive it leads to.
    struct stat facts {};
    return stat(path.c_str(), &facts) == 0 && S_ISBLK(facts.st_mode);
}

// The data files a cue sheet names (its FILE lines), as paths beside the sheet.
std::vector<std::string> cueDataFiles(const std::string& cue)
{
    std::vector<std::string> files;
    // A sheet that cannot be opened yields no lines, and so an empty list.
    std::ifstream in(cue);
    const std::string folder = fs::folderOf(cue);
    std::string line;
    while (std::getline(in, line)) {
        const auto start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, 5, "FILE ") != 0)
            continue;
        std::string rest = line.substr(start + 5);
        std::string name;
        // A quoted name may hold blanks: from "a b.wav" WAVE the closing quote is found at 8, and
        // the 7 characters after the opening one are taken. Without a closing quote the rest of
        // the line is the name.
        if (!rest.empty() && rest[0] == '"') {
            const auto close = rest.find('"', 1);
            name = rest.substr(1, close == std::string::npos ? std::string::npos : close - 1);
        } else {
            name = rest.substr(0, rest.find_first_of(" \t"));
        }
        if (!name.empty())
            files.push_back(name[0] == '/' ? name : fs::join(folder, name));
    }
    return files;
}

// Asks a drive about its disc without reading it.
std::optional<std::string> whyNoAudioDisc(const std::string& drive)
{
    // O_NONBLOCK lets the open succeed with no disc in the drive or the tray out; a plain open
    // would fail before the status could be asked.
    const int fd = ::open(drive.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return std::string("the drive cannot be opened (") + std::strerror(errno) + ")";
    std::optional<std::string> why;
    // Only a definite obstacle is reported. A failed call (-1) or a drive that gives no
    // information falls to default, and loading the track then decides.
    switch (ioctl(fd, CDROM_DRIVE_STATUS, CDSL_CURRENT)) {
    case CDS_NO_DISC: why = "there is no disc in the drive"; break;
    case CDS_TRAY_OPEN: why = "the drive's tray is open"; break;
    case CDS_DRIVE_NOT_READY: why = "the drive is not ready yet"; break;
    default: break;
    }
    if (!why) {
        // Mixed discs are let through as well, since they carry audio beside their data.
        switch (ioctl(fd, CDROM_DISC_STATUS, 0)) {
        case CDS_DATA_1:
        case CDS_DATA_2:
        case CDS_XA_2_1:
        case CDS_XA_2_2: why = "the disc holds no audio tracks"; break;
        default: break;
        }
    }
    ::close(fd);
    return why;
}

std::optional<std::string> whyNoDisc(const std::string& drive)
{
    struct stat facts {};
    if (stat(drive.c_str(), &facts) != 0)
        return std::string("there is no CD drive or disc image there");
    if (S_ISDIR(facts.st_mode))
        return std::string("it is a folder, not a CD drive or disc image");
    if (S_ISBLK(facts.st_mode))
        return whyNoAudioDisc(drive);
    // Other image types pass unchecked; a cue sheet is only an index, so the files it names must
    // be readable too.
    if (lowerExtension(drive) == "cue") {
        for (const auto& file : cueDataFiles(drive)) {
            if (access(file.c_str(), R_OK) != 0)
                return "the disc image names \"" + file + "\", which " +
                       (errno == ENOENT ? "is missing" : "cannot be read");
        }
    }
    return std::nullopt;
}

// The disc's audio tracks, as its source counts them once started; 0 if unknown.
int countTracks(GstElement* source)
{
    if (!source)
        return 0;
    // The format is undefined until an element has registered it, which also ends as a count of 0.
    const GstFormat track = gst_format_get_by_nick("track");
    gint64 count = 0;
    if (track == GST_FORMAT_UNDEFINED || !gst_element_query_duration(source, track, &count))
        count = 0;
    return static_cast<int>(count);
}

} // namespace

std::string cdDrive()
{
    // A variable that is set but empty counts as unset.
    const char* named = std::getenv("QUAVELIN_CDROM");
    return named && *named ? named : "/dev/cdrom";
}

std::string cdIdentity(const std::string& drive)
{
    // The device node alone can look the same whatever disc is in, so the drive's status and
    // change flag are added; for a cue sheet, the identities of its data files are.
    std::string identity = fileIdentity(drive);
    if (isBlockDevice(drive)) {
        const int fd = ::open(drive.c_str(), O_RDONLY | O_NONBLOCK);
        if (fd >= 0) {
            identity += " status " + std::to_string(ioctl(fd, CDROM_DRIVE_STATUS, CDSL_CURRENT));
            identity += " changed " + std::to_string(ioctl(fd, CDROM_MEDIA_CHANGED, CDSL_CURRENT));
            ::close(fd);
        }
    } else if (lowerExtension(drive) == "cue") {
        for (const auto& file : cueDataFiles(drive))
            identity += " " + fileIdentity(file);
    }
    return identity;
}

CdDevice::CdDevice()
    : PlaybinDevice(PlaybinSetup{
          .sourceMade =
              [this](GstElement* source) {
                  // Setting a property the source lacks would make GLib warn, so it is looked up
                  // first.
                  if (g_object_class_find_property(G_OBJECT_GET_CLASS(source), "device"))
                      g_object_set(source, "device", drive_.c_str(), nullptr);
              },
          .aboutToFinish = [this](GstElement* playbin) { queueNextTrack(playbin); }})
{
}

// The callbacks read the drive and the track count until the pipeline has ended.
CdDevice::~CdDevice() { playbin_.shutDown(); }

std::string CdDevice::subject() const
{
    struct stat facts {};
    const bool image = !isDrive_ && stat(drive_.c_str(), &facts) == 0 && S_ISREG(facts.st_mode);
    const char* what = isDrive_ ? "the CD in \"" : image ? "the disc image \"" : "the CD drive \"";
    return what + drive_ + "\"";
}

bool CdDevice::canEject() const { return isDrive_; }

std::string CdDevice::explain(const EngineError& error) const
{
    if (error.kind == EngineError::Kind::Resource &&
        error.code == GST_RESOURCE_ERROR_OPEN_READ)
        return isDrive_ ? "the disc cannot be read" : "the disc image cannot be read";
    return plainReason(error);
}

bool CdDevice::open(const std::string& drive)
{
    close();
    // The engine's threads read these only while the pipeline runs, never during open.
    drive_ = drive;
    isDrive_ = isBlockDevice(drive);
    tracks_ = 0;
    knownTracks_ = 0;
    // Checked before anything is loaded; the reason is marked as one of the medium.
    if (auto why = whyNoDisc(drive_)) {
        fail(Failure{.reason = *why, .ofMedium = true});
        return false;
    }
    if (!loadTrack(1))
        return false;
    // The source comes with a reference of its own, dropped below once the tracks are counted;
    // without a source the count is 0 and open fails.
    GstElement* source = playbin_.source();
    tracks_ = countTracks(source);
    if (source)
        gst_object_unref(source);
    if (tracks_ < 1) {
        fail(Failure{.reason = "the disc holds no audio tracks", .ofMedium = true});
        return false;
    }
    knownTracks_ = tracks_;
    markOpen();
    return true;
}

bool CdDevice::loadTrack(int track)
{
    loadedTrack_ = track;
    startsSinceLoad_ = 0;
    return load("cdda://" + std::to_string(track));
}

void CdDevice::queueNextTrack(GstElement* playbin)
{
    // The source has read its track: name the next for playbin to follow on without a gap.
    // The track is the one the draining source plays (a seek can make the same source
    // drain twice). A short track can be read through before open has counted the tracks,
    // so ask the finished source itself then.
    gchar* uri = nullptr;
    g_object_get(playbin, "current-uri", &uri, nullptr);
    const int playing = uri && g_str_has_prefix(uri, "cdda://") ? std::atoi(uri + 7) : 0;
    g_free(uri);
    int tracks = knownTracks_.load();
    if (tracks == 0) {
        GstElement* source = nullptr;
        g_object_get(playbin, "source", &source, nullptr);
        tracks = countTracks(source);
        if (source)
            gst_object_unref(source);
    }
    if (playing < 1 || playing >= tracks)
        return;
    const std::string next = "cdda://" + std::to_string(playing + 1);
    g_object_set(playbin, "uri", next.c_str(), nullptr);
}

void CdDevice::onNews(const News& news) { startsSinceLoad_ += news.streamStarts; }

int CdDevice::currentTrack()
{
    state();
    if (state_ == State::Closed)
        return 0;
    // Track 3 loaded and two starts counted since give track 5, never more than the disc holds.
    return std::min(loadedTrack_ + startsSinceLoad_, tracks_);
}

void CdDevice::moveToTrack(int track)
{
    // Kept before the load, so that a disc that was playing plays on from the new track and any
    // other state does not start it.
    const State keep = state_;
    if (!loadTrack(track))
        return;
    atEnd_ = false;
    if (keep == State::Playing)
        resume();
}

void CdDevice::toStart() { moveToTrack(1); }

void CdDevice::previous()
{
    if (!usable())
        return;
    // On track 1 this loads track 1 again.
    moveToTrack(std::max(1, currentTrack() - 1));
}

void CdDevice::next()
{
    if (!usable())
        return;
    const int track = currentTrack();
    if (atEnd_ || track >= tracks_)
        stopAtEnd();
    else
        moveToTrack(track + 1);
}

void CdDevice::eject()
{
    if (!isDrive_)
        return;
    // The player must let go of the drive first, as Linux refuses to eject one that is still open
    // elsewhere.
    close();
    const int fd = ::open(drive_.c_str(), O_RDONLY | O_NONBLOCK);
    // errno is saved here because the close below may overwrite it.
    const int problem = fd < 0 ? errno : ioctl(fd, CDROMEJECT, 0) != 0 ? errno : 0;
    if (fd >= 0)
        ::close(fd);
    if (problem)
        refuse(Failure{.reason = std::string("the tray could not be opened (") +
                                 std::strerror(problem) + ")",
                       .ofMedium = false});
}

} // namespace platform::media
