#pragma once
// Engine errors said in words a user can act on.
#include "platform/media/playbin.h"

#include <string>

namespace platform::media {

std::string plainReason(const EngineError& error);
// The engine's sentence as a clause within ours: no final stop, no leading capital.
std::string asClause(std::string text);

} // namespace platform::media
