/*
 * Turns driver script text into numbered lines, each a command with its arguments, and checks how
 * failures come back. Parsing fills a Script given by the caller and returns whether it worked;
 * the error pointer may be null. A file that cannot be read also sets a separate flag.
 */
#include <gtest/gtest.h>

#include "host/driver/Script.h"

using hueworks::host::Script;

TEST(DriverScript, SplitsWordsKeepsQuotedSpacesAndDropsComments) {
    Script s;
    ASSERT_TRUE(Script::parse("f",
                              "# heading\n\n  tap 10 20   # press play\nclick \"Main Camera/Play Btn\"\n"
                              "expect-text Title  Hello  world \nlog say \"a \\\"b\\\"\" #x\n",
                              s, nullptr));
    ASSERT_EQ(s.lines.size(), 4u);
    // Numbers count the lines of the source, so the heading and the blank line make tap number 3.
    EXPECT_EQ(s.lines[0].number, 3);
    EXPECT_EQ(s.lines[0].command, "tap");
    EXPECT_EQ(s.lines[0].args, (std::vector<std::string>{"10", "20"}));
    EXPECT_EQ(s.lines[1].args, (std::vector<std::string>{"Main Camera/Play Btn"}));
    // Text to the end of the line keeps inner spacing; a lone quoted word comes back unquoted.
    EXPECT_EQ(s.lines[2].restFrom(1), "Hello  world");
    EXPECT_EQ(s.lines[3].restFrom(1), "a \"b\"");
    // With two words left, the quotes and backslashes stay as written.
    EXPECT_EQ(s.lines[3].restFrom(0), "say \"a \\\"b\\\"\"");
    EXPECT_EQ(s.lines[3].restFrom(5), "");
}

TEST(DriverScript, CrLfEndingsAndAnUnterminatedQuote) {
    Script s;
    ASSERT_TRUE(Script::parse("f", "frames 2\r\nup\r\n", s, nullptr));
    ASSERT_EQ(s.lines.size(), 2u);
    EXPECT_EQ(s.lines[0].args, (std::vector<std::string>{"2"}));
    EXPECT_TRUE(s.lines[1].args.empty());
    std::string error;
    EXPECT_FALSE(Script::parse("f", "frames 1\nclick \"Open\n", s, &error));
    // The error names the source and the line where the quote opened.
    EXPECT_EQ(error, "f:2: unterminated quote");
}

TEST(DriverScript, MissingFileIsReportedAsUnreadable) {
    std::string error;
    bool unreadable = false;
    EXPECT_FALSE(Script::load("/nonexistent/script.txt", &error, &unreadable));
    EXPECT_TRUE(unreadable);
    EXPECT_NE(error.find("/nonexistent/script.txt"), std::string::npos);
}
