/*
 * Checks the estimated text metrics that need no font: line width, block size and line breaking.
 * Widths follow from the character count, the size and the bold flag, and the wrapping cases build
 * on those same widths.
 */
#include <gtest/gtest.h>

#include "engine/render/FontMetrics.h"

using namespace engine;

namespace {

TEST(FontMetricsTest, EstimateMeasuresCharactersNotBytes) {
    EstimatedFontMetrics m;
    // Each character is half the size wide: 4 × 5 = 20. Bold makes it 5.5, so two take 11, and
    // each line is 12 high, so two lines give 24.
    EXPECT_FLOAT_EQ(m.lineWidth("abcd", 0, 10, false), 20);
    EXPECT_FLOAT_EQ(m.lineWidth("h\xC3\xA9llo", 0, 10, false), 25);  // é is one character
    EXPECT_FLOAT_EQ(m.lineWidth("ab", 0, 10, true), 11);
    Vector2 size = m.measure("ab\nabcd", 0, 10, false);
    EXPECT_FLOAT_EQ(size.x, 20);
    EXPECT_FLOAT_EQ(size.y, 24);
    EXPECT_EQ(m.measure("", 0, 10, false), Vector2(0, 0));
}

TEST(FontMetricsTest, WrapsAtSpacesAndSplitsLongWords) {
    EstimatedFontMetrics m;  // 5 px per character at size 10
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"one two three", 40, {"one two", "three"}},
        {"one two three", 1000, {"one two three"}},
        {"abcdefghij", 20, {"abcd", "efgh", "ij"}},
        {"a\n\nb", 40, {"a", "", "b"}},
        {"x \xC3\xA9\xC3\xA9\xC3\xA9",
         10,
         {"x", "\xC3\xA9\xC3\xA9", "\xC3\xA9"}},  // never cuts inside a character
        {"abc", 1, {"a", "b", "c"}},              // narrower than one character: one per line
    };
    for (const Case& c : cases)
        EXPECT_EQ(m.layoutLines(c.text, 0, 10, false, c.width, true), c.lines) << c.text;
    // With the last argument false the width of 40 is ignored, though the 13 characters need 65.
    EXPECT_EQ(m.layoutLines("one two three", 0, 10, false, 40, false),
              std::vector<std::string>{"one two three"});
}

}  // namespace
