/*
 * Runs one table of strings through the integer parser, pairing each with whether it must be
 * accepted and, if so, the value it must yield.
 */
#include "game/storage/DecimalText.h"

#include <gtest/gtest.h>

TEST(DecimalText, AcceptsWhatTheFilesHoldAndNothingElse) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    } cases[] = {{"12", true, 12},   {" 7\r", true, 7}, {"-3", true, -3},  {"+4", true, 4},
                 {"", false, 0},     {"1.5", false, 0}, {"12a", false, 0}, {"+-1", false, 0},
                 {"99999999999", false, 0}, {"-", false, 0}, {"0x10", false, 0}};
    for (const auto& c : cases) {
        int v = 0;
        EXPECT_EQ(hueworks::DecimalText::parseInt(c.text, v), c.ok) << c.text;
        // For a refused text only the return value matters; the output is not checked.
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}
