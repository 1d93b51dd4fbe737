/*
 * Pins down which texts parseNumber accepts: blanks around the number and one leading sign are
 * fine, and the rest of the text must be a number that fits the target type.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/io/NumberText.h"

TEST(NumberText, WholeNumbersAsFilesAndSettingsHoldThemAndNothingElse) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    } cases[] = {{"12", true, 12},
                 {" 7\r", true, 7},
                 {"-3", true, -3},
                 {"+4", true, 4},
                 {"\t0\n", true, 0},
                 {"", false, 0},
                 {"  ", false, 0},
                 {"1.5", false, 0},
                 {"12a", false, 0},
                 {"+-1", false, 0},
                 {"--1", false, 0},
                 {"-", false, 0},
                 {"+", false, 0},
                 {"0x10", false, 0},
                 {"1 2", false, 0},
                 {"99999999999", false, 0},
                 {"2147483647", true, 2147483647}};
    for (const auto& c : cases) {
        // 42 is no case's expected value, so an untouched variable can be told from a written one.
        int v = 42;
        EXPECT_EQ(engine::parseNumber(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.ok ? c.value : 42) << c.text;  // a refused text leaves the value alone
    }
    std::int64_t big = 0;
    // The same digits were refused for an int; the range follows the type of the variable passed
    // in.
    EXPECT_TRUE(engine::parseNumber(" 99999999999 ", big));
    EXPECT_EQ(big, 99999999999);
}

TEST(NumberText, FloatingPointIsFiniteAndInRange) {
    double d = 0;
    EXPECT_TRUE(engine::parseNumber(" +2.5e3 ", d));
    EXPECT_EQ(d, 2500);
    // "1e999" is past the largest double, and "." and "e5" have no digits before the exponent.
    for (const char* bad : {"inf", "-inf", "nan", "1e999", "1,5", "0x1p3", ".", "e5"})
        EXPECT_FALSE(engine::parseNumber(bad, d)) << bad;
    float f = 7;
    EXPECT_TRUE(engine::parseNumber("-0.25", f));
    EXPECT_EQ(f, -0.25f);
    // The largest float is about 3.4e38. Too large is refused, while too small is accepted as
    // zero.
    EXPECT_FALSE(engine::parseNumber("1e39", f));  // past the largest float
    EXPECT_TRUE(engine::parseNumber("1e-50", f));  // too small for a float: zero
    EXPECT_EQ(f, 0.0f);
}
