/*
 * Turns a palette index into its icon-font glyph, as a code point or as UTF-8 text.
 */
#include "game/theme/ColorPatterns.h"

#include "engine/log/Utf8.h"
#include "game/picture/PictureRules.h"

namespace hueworks {

static_assert(ColorPatterns::kGlyphs.size() >= kMaxPaletteEntries - 1, "a glyph for every colour");

unsigned ColorPatterns::glyph(int colorID) {
    if (colorID < 1) return 0;
    // Index 1 reads entry 0 and 24 reads entry 23; 25 wraps to entry 0.
    return kGlyphs[static_cast<std::size_t>(colorID - 1) % kGlyphs.size()];
}

std::string ColorPatterns::glyphText(int colorID) {
    const unsigned cp = glyph(colorID);
    return cp == 0 ? std::string() : engine::encodeUtf8(cp);
}

}  // namespace hueworks
