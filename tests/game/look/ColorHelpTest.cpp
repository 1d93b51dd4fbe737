// The colour-blind help's words and marks: a plain name for a colour from its value, and a glyph of
// its own for every palette entry.
#include <gtest/gtest.h>

#include <set>

#include "game/picture/PictureRules.h"
#include "game/theme/ColorNames.h"
#include "game/theme/ColorPatterns.h"

using hueworks::ColorNames;
using hueworks::ColorPatterns;

// Two independent checks that need neither engine nor scene: a table of byte colours compared with
// the exact string nameOf returns, and a sweep over the palette ids that gathers glyph texts in a
// set. Both call static functions, so no state passes between them.
TEST(ColorNames, ShortPlainNamesFromTheValue) {
    const struct {
        engine::Color32 colour;
        const char* name;
    } cases[] = {
        {{255, 0, 0, 255}, "red"},
        {{120, 10, 10, 255}, "dark red"},
        {{255, 192, 203, 255}, "pink"},
        {{255, 105, 180, 255}, "pink"},
        {{255, 128, 0, 255}, "orange"},
        {{150, 75, 0, 255}, "brown"},
        {{210, 180, 140, 255}, "beige"},
        {{255, 230, 0, 255}, "yellow"},
        {{128, 128, 0, 255}, "olive"},
        {{0, 128, 0, 255}, "green"},
        {{0, 100, 0, 255}, "dark green"},
        {{144, 238, 144, 255}, "light green"},
        {{0, 128, 128, 255}, "teal"},
        {{0, 0, 255, 255}, "blue"},
        {{0, 0, 128, 255}, "dark blue"},
        {{160, 200, 255, 255}, "light blue"},
        {{128, 0, 128, 255}, "purple"},
        {{200, 160, 255, 255}, "light purple"},
        {{0, 0, 0, 255}, "black"},
        {{128, 128, 128, 255}, "grey"},
        {{192, 192, 192, 255}, "light grey"},
        {{255, 255, 255, 255}, "white"},
    };
    // The table puts close neighbours side by side, such as 0,128,0 as green and 0,100,0 as dark
    // green, so moving a threshold in nameOf tends to fail here.
    for (const auto& c : cases)
        EXPECT_EQ(ColorNames::nameOf(c.colour), c.name)
            << int(c.colour.r) << "," << int(c.colour.g) << "," << int(c.colour.b);
}

TEST(ColorPatterns, EveryColourOfTheLargestPaletteHasAGlyphOfItsOwn) {
    std::set<std::string> glyphs;
    for (int id = 1; id < hueworks::kMaxPaletteEntries; ++id) {
        const std::string g = ColorPatterns::glyphText(id);
        // The size counts bytes: a code point from U+0800 to U+FFFF takes three in UTF-8.
        EXPECT_EQ(g.size(), 3u) << "one icon-font code point, colour " << id;
        glyphs.insert(g);
    }
    // Ids run from 1, so a shared glyph leaves the set one short.
    EXPECT_EQ(glyphs.size(), static_cast<std::size_t>(hueworks::kMaxPaletteEntries - 1));
    EXPECT_EQ(ColorPatterns::glyphText(0), "") << "white is never painted";
    EXPECT_EQ(ColorPatterns::glyphText(-1), "");
}
