#pragma once
// Sizes and places in twips: 15 twips to a pixel at 96 dpi.

namespace platform {

constexpr double TwipsPerPixel = 15.0;

inline int toPixels(double twips)
{
    const double px = twips / TwipsPerPixel;
    return static_cast<int>(px < 0 ? px - 0.5 : px + 0.5);
}
inline double toTwips(int pixels) { return pixels * TwipsPerPixel; }

// Left, top, width and height of a control within its container, in twips.
struct Rect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// A colour as red, green and blue, 0 to 255 each.
struct Color {
    int red = 0;
    int green = 0;
    int blue = 0;
};

} // namespace platform
