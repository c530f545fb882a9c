#pragma once
// Where the video window opens: beside the window that played it rather than over it,
// where the screen has room. In pixels; the boxes are windows' outer frames.

namespace platform::media {

struct Box {
    int x = 0, y = 0, width = 0, height = 0;
    int right() const { return x + width; }
    int bottom() const { return y + height; }
};

// The frame of the size given, right of the anchor, else left of it, else below, else
// above, level with it and inside the screen; where no side has room, against the
// screen's edge on the side with the most.
Box placeBeside(const Box& anchor, int width, int height, const Box& screen);

} // namespace platform::media
