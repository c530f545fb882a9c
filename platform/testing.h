#pragma once
// Test hooks: message boxes and pop-up menus answered by a script instead of a user; a
// disk that fills up.
#include <deque>
#include <string>
#include <vector>

namespace platform::testing {

struct AskedBox {
    std::string text;
    int style = 0;
    std::string title;
};

// While a script is active no real dialog opens. Message boxes take the queued answers in
// order; without one, OK for style 0, Cancel for style 3 and No for style 4 (as Escape).
// Pop-up menus take the queued item captions in order; "" or none queued dismisses.
// A message box as the user would see it: the text it shows, its place and size on the
// screen, its buttons' places within it, all in pixels, and the screen's free area.
struct PixelRect {
    int left = 0, top = 0, width = 0, height = 0;
};
struct ShownBox {
    std::string text;
    PixelRect box;
    std::vector<PixelRect> buttons;
    int screenWidth = 0;
    int screenHeight = 0;
};
// Opens the message box that MsgBox shows the user for the prompt, without waiting for an
// answer, measures it and closes it again.
ShownBox showBoxBriefly(const std::string& prompt, int style);

class DialogScript {
public:
    DialogScript();   // activates the script and clears what was recorded
    ~DialogScript();  // deactivates it
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    void answer(int answer);
    void choose(const std::string& itemCaption);
    void dismiss();

    const std::vector<AskedBox>& boxes() const;
    // The captions of the menus popped up, in order.
    const std::vector<std::string>& menus() const;
};

// While one lives, file copies may write only so many bytes in all; the write past them
// fails as on a full disk ("No space left on device").
class DiskSpace {
public:
    explicit DiskSpace(long long bytes);
    ~DiskSpace();
    DiskSpace(const DiskSpace&) = delete;
    DiskSpace& operator=(const DiskSpace&) = delete;
};

} // namespace platform::testing
