/*
 * Works out a window's position from boxes alone, without state: it measures the free pixels on
 * the anchor's four sides, takes the first side that fits, and clamps the other coordinate to the
 * screen.
 */
#include "platform/media/video_placement.h"

#include <algorithm>

namespace platform::media {

namespace {

// Start of a span of the given length that begins at wanted and stays within [low, high).
int within(int wanted, int length, int low, int high)
{
    // The lower bound is applied last, so a span too long for the range starts at low: wanted 50,
    // length 300 in [0, 200) gives min(50, -100), then 0.
    return std::max(low, std::min(wanted, high - length));
}

} // namespace

Box placeBeside(const Box& anchor, int width, int height, const Box& screen)
{
    const int level = within(anchor.y, height, screen.y, screen.bottom());
    const int aligned = within(anchor.x, width, screen.x, screen.right());
    const int roomRight = screen.right() - anchor.right();
    const int roomLeft = anchor.x - screen.x;
    const int roomBelow = screen.bottom() - anchor.bottom();
    const int roomAbove = anchor.y - screen.y;
    if (roomRight >= width)
        return {anchor.right(), level, width, height};
    if (roomLeft >= width)
        return {anchor.x - width, level, width, height};
    if (roomBelow >= height)
        return {aligned, anchor.bottom(), width, height};
    if (roomAbove >= height)
        return {aligned, anchor.y - height, width, height};
    // No side fits, so the frame will overlap the anchor. With a screen 0 to 1000 wide, an anchor
    // from 300 to 700 and width 500, x becomes 500.
    if (std::max(roomRight, roomLeft) >= std::max(roomBelow, roomAbove))
        return {roomRight >= roomLeft ? within(screen.right(), width, screen.x, screen.right())
                                      : screen.x,
                level, width, height};
    return {aligned,
            roomBelow >= roomAbove ? within(screen.bottom(), height, screen.y, screen.bottom())
                                   : screen.y,
            width, height};
}

} // namespace platform::media
