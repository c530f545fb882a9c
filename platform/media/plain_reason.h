#pragma once
// Engine errors said in words a user can act on.
#include "platform/media/playbin.h"

#include <string>

namespace platform::media {

std::string plainReason(const EngineError& error);

} // namespace platform::media
