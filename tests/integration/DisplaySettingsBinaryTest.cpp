// The display options through the real program: switched in the Settings tab with the mouse, shown at
// once, and found again after a restart (the home screens dark, the board dark with large numbers and
// the colour-blind marks), while the "Settings" file keeps its four lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>

#include "game/theme/Theme.h"
#include "tests/integration/RunProgram.h"

namespace {

using nlohmann::json;

// Gives an empty string when the file is missing or cannot be opened. In play() that text then
// parses to a discarded value, which the test asserts on before it looks anything up.
std::string readText(const std::filesystem::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first object of that name anywhere in a dump.
const json* findObject(const json& node, const std::string& name) {
    // Searches depth first and tests a node before its children, so an outer object wins over an
    // inner one of the same name. The returned pointer points into the dump passed in and is valid
    // only while that dump lives.
    if (node.is_object()) {
        if (node.value("name", "") == name) return &node;
        // Members come in the library's key order, sorted by name, not in the order of the file's
        // text; "first" means first in that order.
        for (const auto& [key, value] : node.items())
            if (const json* found = findObject(value, name)) return found;
    } else if (node.is_array()) {
        for (const auto& value : node)
            if (const json* found = findObject(value, name)) return found;
    }
    // Reached for strings and numbers too, which ends the recursion on a branch without a match.
    return nullptr;
}

// Passes a null object on as null, so it can wrap a findObject() call directly. An object that has
// no "components" key makes at() throw.
const json* componentOf(const json* object, const std::string& type) {
    if (!object) return nullptr;
    for (const auto& c : object->at("components"))
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

// An absent object or component gives an empty vector, so comparing it with the four numbers of
// bytes() fails as an ordinary mismatch.
std::vector<int> colourOf(const json* object, const std::string& type) {
    const json* c = componentOf(object, type);
    return c ? c->at("color").get<std::vector<int>>() : std::vector<int>{};
}

// Widens the channels to int in the order red, green, blue, alpha, to compare equal with the
// integer array that colourOf() reads from a dump.
std::vector<int> bytes(engine::Color c) {
    const engine::Color32 b = c.toBytes();
    return {b.r, b.g, b.b, b.a};
}

// Owns one data folder for the length of a test. Successive play() calls start separate processes
// on that same folder, which is what makes the second one a restart.
struct Player {
    std::filesystem::path data;
    Player() {
        std::random_device rd;
        data = std::filesystem::temp_directory_path() / ("hueworks-display-" + std::to_string(rd()));
    }
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    ~Player() {
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }
    // Runs the script (the dump lines write to dump-N.json in the data folder); the dumps, parsed.
    std::vector<json> play(const std::string& name, const std::string& script, int dumps) {
        const std::string file = integration::writeTempFile(name, script);
        const auto r = integration::runProgram(
            {"--headless", "--screen", "540x960", "--data-dir", data.string(), "--script", file});
        // EXPECT, not ASSERT: a fatal assertion returns without a value and does not compile in a
        // function that returns one. A failed run therefore still goes on to read its dumps.
        EXPECT_EQ(r.exitCode, 0) << r.err;
        std::vector<json> out;
        // Dump files count from 1 and the vector from 0, so dump-1.json becomes element 0. Parsing
        // without exceptions leaves a discarded value in place of a bad dump, so the positions
        // still match.
        for (int i = 1; i <= dumps; ++i)
            out.push_back(
                json::parse(readText(data / ("dump-" + std::to_string(i) + ".json")), nullptr, false));
        return out;
    }
    // Builds the same path that play() reads back, so i has to lie between 1 and the dumps count
    // given there. The closing newline lets further script lines follow directly.
    std::string dumpLine(int i) const {
        return "dump " + (data / ("dump-" + std::to_string(i) + ".json")).string() + "\n";
    }
};

// The first run flips the options with clicks, the second only looks. What the second run shows
// must therefore come from the files the first one left in the folder.
TEST(DisplaySettingsBinary, SwitchedInTheSettingsTabTheyShowAtOnceAndComeBackAfterARestart) {
    Player run;
    const hueworks::Theme& night = hueworks::Theme::nightTheme();
    auto first =
        run.play("display-1.txt",
                 "until-scene GameMenu 10\nframes 30\nclick declineBtn\nclick settingBtn\nframes 5\n"
                 "click nightModeToggle\nclick colorBlindToggle\nclick numberSizeToggle/Sizes/large\n"
                 "click reducedMotionToggle\nframes 5\n" +
                     run.dumpLine(1),
                 1);
    ASSERT_FALSE(first[0].is_discarded());
    for (const char* name : {"nightModeToggle", "colorBlindToggle", "reducedMotionToggle"})
        EXPECT_TRUE(componentOf(findObject(first[0], name), "Toggle")->at("isOn").get<bool>()) << name;
    EXPECT_EQ(componentOf(findObject(first[0], "numberSizeToggle"), "NumberSizeControl")->at("numberSize"),
              "large");
    // The expected colour is taken from the night theme itself, so a change of the palette does
    // not break the test.
    EXPECT_EQ(colourOf(findObject(first[0], "LibraryFooter"), "Image"), bytes(night[hueworks::UiRole::Bar]))
        << "the home screens turned dark at once";

    // Parsed in the throwing form: a missing or damaged prefs.json ends the test here with an
    // exception.
    const auto prefs = json::parse(readText(run.data / "prefs.json"));
    EXPECT_EQ(prefs.at("nightMode"), 1);
    EXPECT_EQ(prefs.at("colorBlindHelp"), 1);
    // The same choice that the control's dump calls "large" is stored as the number 2.
    EXPECT_EQ(prefs.at("numberSize"), 2);
    EXPECT_EQ(prefs.at("reducedMotion"), 1);
    // The new options live in prefs.json alone. The same four lines are expected again after the
    // second run, so neither switching nor restarting may touch this file.
    EXPECT_EQ(readText(run.data / "User1" / "Settings"), "False\nTrue\nTrue\nTrue\n");

    // Dump 1 is taken in the Settings tab and dump 2 on the opened board, so second[0] and
    // second[1] describe different scenes.
    auto second =
        run.play("display-2.txt",
                 "until-scene GameMenu 10\nframes 30\nclick settingBtn\nframes 5\n" + run.dumpLine(1) +
                     // The pointer leaves the settings button's place, which the palette may take.
                     "open Animal 1_1\nframes 60\nhover ProgressBar\nframes 1\nexpect colorNameTip hidden\n"
                     "hover ColorsBoardMask/ColorBtn_2\nframes 1\nexpect colorNameTip visible\n" +
                     run.dumpLine(2),
                 2);
    ASSERT_FALSE(second[0].is_discarded());
    ASSERT_FALSE(second[1].is_discarded());
    for (const char* name : {"nightModeToggle", "colorBlindToggle", "reducedMotionToggle"})
        EXPECT_TRUE(componentOf(findObject(second[0], name), "Toggle")->at("isOn").get<bool>()) << name;
    EXPECT_EQ(componentOf(findObject(second[0], "numberSizeToggle"), "NumberSizeControl")->at("numberSize"),
              "large");
    const json* board = componentOf(findObject(second[1], "picture"), "BoardTheme");
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->at("night").get<bool>());
    EXPECT_EQ(board->at("numberSize"), "large");
    // The search starts at ColorBtn_1, so it finds the glyph below that button and not the one of
    // another swatch.
    const json* pattern = findObject(*findObject(second[1], "ColorBtn_1"), "pattern");
    ASSERT_NE(pattern, nullptr);
    EXPECT_TRUE(pattern->at("active").get<bool>()) << "the swatch shows its colour's glyph";
    EXPECT_EQ(readText(run.data / "User1" / "Settings"), "False\nTrue\nTrue\nTrue\n");
}

}  // namespace
