#pragma once
// Where the queue lives and which of its files are media.
#include <string>

namespace quavelin::queue {

// The files a queue may hold, as a file list pattern.
inline constexpr const char* MediaPattern = "*.mid;*.wav;*.avi";

// The queue folder: the program folder followed by "/queue".
std::string folder();

} // namespace quavelin::queue
