/*
 * Opens a file in stages, from cheap checks on the file through a check of its content to loading
 * its URI in the playbin, and marks the device open only when all have passed. The wave, MIDI and
 * video devices share this path and supply their own content check through whyUnplayable. Video
 * also keeps its window in step with the device, showing it after a load or a play that succeeded
 * and hiding it on close or failure.
 */
#include "platform/media/file_devices.h"

#include "platform/media/file_facts.h"
#include "platform/media/plain_reason.h"
#include "platform/media/riff_check.h"
#include "platform/media/smf_check.h"
#include "platform/media/video_window.h"

namespace platform::media {

FileDevice::FileDevice(PlaybinSetup setup) : PlaybinDevice(std::move(setup)) {}

// For video this is the second shutDown, after the one in its own destructor, so shutDown must
// bear being repeated.
FileDevice::~FileDevice() { playbin_.shutDown(); }

std::string FileDevice::subject() const { return "\"" + path_ + "\""; }

bool FileDevice::open(const std::string& path)
{
    close();
    // Set before the checks, so that subject() names the file even when it is refused.
    path_ = path;
    auto why = whyNotAFile(path_);
    // The content is looked at only once the path is known to be a readable, non-empty file, so an
    // empty one is reported as empty and not as having broken headers.
    if (!why)
        why = whyUnplayable(path_);
    if (why) {
        fail(Failure{.reason = *why, .ofMedium = true});
        return false;
    }
    GError* error = nullptr;
    gchar* uri = gst_filename_to_uri(path_.c_str(), &error);
    if (!uri) {
        fail(Failure{.reason = std::string("its name cannot be made into a URI (") +
                               (error ? error->message : "unknown reason") + ")",
                     .ofMedium = true});
        if (error)
            g_error_free(error);
        return false;
    }
    uri_ = uri;
    g_free(uri);
    if (!load(uri_))
        return false;
    markOpen();
    return true;
}

void FileDevice::toStart()
{
    if (playbin_.rewind())
        return;
    // A medium that cannot seek starts again by loading it anew.
    const bool playing = state_ == State::Playing;
    // Only a medium that was playing goes on playing; a paused or stopped one stays still after
    // the reload.
    if (load(uri_) && playing)
        resume();
}

void FileDevice::previous()
{
    if (!usable())
        return;
    atEnd_ = false;
    toStart();
}

void FileDevice::next()
{
    if (!usable())
        return;
    stopAtEnd();
}

WaveDevice::WaveDevice() : FileDevice(PlaybinSetup{}) {}

std::optional<std::string> WaveDevice::whyUnplayable(const std::string& path) const
{
    return whyRiffHeadersBroken(path, "WAVE");
}

MidiDevice::MidiDevice() : FileDevice(PlaybinSetup{.midiSong = true}) {}

std::optional<std::string> MidiDevice::whyUnplayable(const std::string& path) const
{
    return whySongBroken(path);
}

std::string MidiDevice::explain(const EngineError& error) const
{
    // Sink errors are sorted out first, because an audio output that fails to initialise could
    // carry the same code and be reported as a missing sound font.
    if (error.fromSink)
        return plainReason(error);
    if (error.kind == EngineError::Kind::Library && error.code == GST_LIBRARY_ERROR_INIT)
        return "no MIDI sound font (install a General MIDI one, such as timgm6mb-soundfont)";
    if (error.kind == EngineError::Kind::Core && error.code == GST_CORE_ERROR_MISSING_PLUGIN)
        return "the MIDI synthesizer is not installed (it comes with gstreamer1.0-plugins-bad)";
    return plainReason(error);
}

// The base is built before window_ exists, so the callback may only be stored during construction,
// not called.
VideoDevice::VideoDevice()
    : FileDevice(PlaybinSetup{
          .video = true,
          .videoWindow = VideoWindow::canHoldOutputs()
                             ? std::function<guintptr()>([this] { return window_->handOver(); })
                             : nullptr}),
      window_(std::make_unique<VideoWindow>())
{
    window_->closedByUser = [this] { stop(); };
    window_->exposed = [this] { playbin_.expose(); };
}

VideoDevice::~VideoDevice()
{
    // The engine's threads reach the window until the pipeline has stopped.
    playbin_.shutDown();
}

bool VideoDevice::open(const std::string& path)
{
    window_->prepare(path);
    // The open begins with the virtual close(), which hides the window here, so showing it has to
    // come after. A file without a picture size still opens, with no window shown.
    if (!FileDevice::open(path))
        return false;
    if (const auto size = playbin_.videoSize())
        window_->show(size->first, size->second);
    return true;
}

void VideoDevice::play()
{
    FileDevice::play();
    if (state_ == State::Playing)
        window_->showAgain();
}

void VideoDevice::close()
{
    FileDevice::close();
    window_->hide();
}

State VideoDevice::state()
{
    const State now = FileDevice::state();
    // This runs on each read while the device is closed, so hide() must bear being repeated.
    if (now == State::Closed)
        window_->hide();   // it failed
    return now;
}

std::optional<std::string> VideoDevice::whyUnplayable(const std::string& path) const
{
    // RIFF form types have four characters, so the trailing space is part of the name.
    return whyRiffHeadersBroken(path, "AVI ");
}

} // namespace platform::media
