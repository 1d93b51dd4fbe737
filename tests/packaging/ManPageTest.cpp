// The man page and the program's --help name the same options, so neither drifts from the other.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "tests/integration/RunProgram.h"

namespace {

// Every "-x" and "--long-name" of a text; the man page writes each hyphen as "\-".
std::set<std::string> optionsIn(std::string text) {
    text = std::regex_replace(text, std::regex(R"(\\-)"), "-");
    std::set<std::string> out;
    const std::regex option(R"((^|[\s,\["(])(--?[a-z][a-z-]*[a-z]|-[a-z])\b)");
    for (std::sregex_iterator it(text.begin(), text.end(), option), end; it != end; ++it)
        out.insert((*it)[2]);
    return out;
}

std::string manPage() {
    std::ifstream in(std::string(HUEWORKS_TESTS_DIR) + "/../packaging/hueworks.6");
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

TEST(ManPage, NamesEveryOptionOfTheHelpAndNoOther) {
    const auto help = integration::runProgram({"--help"});
    ASSERT_EQ(help.exitCode, 0) << help.err;
    const std::set<std::string> printed = optionsIn(help.out);
    ASSERT_TRUE(printed.count("--headless") && printed.count("-h")) << help.out;
    const std::string page = manPage();
    ASSERT_FALSE(page.empty());
    const std::set<std::string> documented = optionsIn(page);
    for (const auto& option : printed)
        EXPECT_TRUE(documented.count(option)) << option << " is not in hueworks.6";
    for (const auto& option : documented)
        EXPECT_TRUE(printed.count(option)) << option << " of hueworks.6 is not an option of --help";
}
