#include "queue/queue_folder.h"

#include "platform/app.h"
#include "platform/fs.h"

namespace quavelin::queue {

// Joined so that a program folder of "/" gives "/queue", not "//queue".
std::string folder() { return platform::fs::join(platform::app::Path(), "queue"); }

} // namespace quavelin::queue
