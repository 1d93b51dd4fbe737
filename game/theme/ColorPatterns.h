#pragma once
// The colour-blind help's marks: every palette entry (1 and up) has a glyph of the icon font of its
// own, shown on its swatch and, zoomed in, on the unpainted cells of the selected colour. The simplest
// and most different shapes come first, since most pictures have few colours.
#include <array>
#include <string>

namespace hueworks {

struct ColorPatterns {
    static constexpr int kIconFont = 1;
    // As many as a palette can have colours besides white.
    static constexpr std::array<unsigned, 24> kGlyphs = {
        0xE3FA,  // disc
        0xEB36,  // square
        0xE037,  // triangle
        0xE838,  // star
        0xE87D,  // heart
        0xE145,  // plus
        0xE5CD,  // cross
        0xE3A7,  // crescent
        0xE3E7,  // bolt
        0xE798,  // drop
        0xE2BD,  // cloud
        0xEB39,  // hexagon
        0xE836,  // ring
        0xE835,  // square outline
        0xE83A,  // star outline
        0xE87E,  // heart outline
        0xE86B,  // triangle outline
        0xE5CA,  // check
        0xE5D8,  // arrow
        0xEB3B,  // snowflake
        0xE405,  // note
        0xEB4C,  // leaf
        0xE430,  // sun
        0xE91D,  // paw
    };

    // The glyph of palette index colorID (1 and up; past the table they come round again).
    static unsigned glyph(int colorID);
    // Its UTF-8 text for the icon font ("" for white or a negative index).
    static std::string glyphText(int colorID);
};

}  // namespace hueworks
