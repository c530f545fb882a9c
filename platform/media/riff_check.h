#pragma once
// A look at a Wave or AVI file's RIFF headers before the engine opens it. A file cut inside
// its headers makes the demuxer fail at once, and decodebin can swallow that error when it
// comes while the demuxer is still being started: the medium then never gets ready. Saying
// so here is both quicker and certain.
#include <optional>
#include <string>

namespace platform::media {

// form: "WAVE" or "AVI ". Why the file is cut short or damaged in its headers, or nothing
// when they are whole (or the file is not a RIFF file of that form: the engine decides).
std::optional<std::string> whyRiffHeadersBroken(const std::string& path, const std::string& form);

} // namespace platform::media
