#pragma once
// A look at a MIDI song before the engine opens it: its header, its tracks and every event
// in them. The engine's MIDI parser takes a song cut after its header, one without tracks or
// one with a damaged track without a word and plays nothing, and an event it cannot size
// makes it read forever. Saying so here is both quicker and certain.
#include <optional>
#include <string>

namespace platform::media {

// Why the Standard MIDI File (plain, or wrapped in a RIFF "RMID" file) at path cannot be
// played, or nothing when it can. A song that holds no notes is well formed.
std::optional<std::string> whySongBroken(const std::string& path);

} // namespace platform::media
