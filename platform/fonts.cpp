#include "platform/fonts.h"

#include <QApplication>
#include <QFont>

namespace platform {

namespace {
// Chosen for their widths, so that a caption takes about the room its window gave it.
constexpr FontSubstitute substitutes[] = {
    // The windows' base font. Its outline version has Arial's widths, as Liberation Sans.
    {"MS Sans Serif", "Liberation Sans", "fonts-liberation2"},
    {"Arial", "Liberation Sans", "fonts-liberation2"},
    {"Times New Roman", "Liberation Serif", "fonts-liberation2"},
    {"Courier New", "Liberation Mono", "fonts-liberation2"},
    // Both follow the Palatino design.
    {"Book Antiqua", "P052", "fonts-urw-base35"},
    // Rounded ends and a real bold, within a few per cent of the widths of Arial's bold
    // that the rounded face follows.
    {"Arial Rounded MT Bold", "Quicksand", "fonts-quicksand"},
    // A calligraphic script.
    {"Excalibur Script", "Z003", "fonts-urw-base35"},
    // Broad, with a large x-height and short descenders, like it; and unlike the other
    // broad serif faces its bold "V" stays inside the left edge of the label.
    {"Americana BT", "DejaVu Serif", "fonts-dejavu-core"},
};
} // namespace

std::span<const FontSubstitute> fontSubstitutes() { return substitutes; }

void useWindowFonts()
{
    for (const FontSubstitute& s : substitutes)
        QFont::insertSubstitution(s.named, s.drawnIn);
    // The windows are laid out in twips for this small system font.
    QFont base("MS Sans Serif");
    base.setPointSizeF(8.25);
    QApplication::setFont(base);
}

} // namespace platform
