// The desktop edition as a player meets it, the real program on a fresh data folder with no time cap
// holding an advertisement back: the guide, the library's tabs, a locked tile, a minute of painting, a
// booster with no uses left, focus lost and regained, a finish with its free booster and the way home. No
// advertisement is ever drawn and none reaches analytics or attribution; the game's own events still do.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "tests/game/support/TempFolder.h"
#include "tests/integration/RunProgram.h"

namespace {

constexpr const char* kNoAdAnywhere = "expect AdsOverlayCanvas missing\n";

// The JSON lines' values of `key` in a file of the local services.
std::multiset<std::string> valuesIn(const std::string& path, const char* key) {
    std::multiset<std::string> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        const auto j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_discarded() && j.contains(key)) out.insert(j[key].get<std::string>());
    }
    return out;
}

std::string playThrough() {
    return std::string("until-scene GameMenu 10\nexpect-edition desktop\nwait 1\n") + kNoAdAnywhere +
           // The guide, its picture finished, its free booster declined (the bomb stays empty).
           "click acceptBtn\nuntil-scene TutorialScene 5\nwait 1\nclick startBtn\nwait 2\npaint-all\nwait "
           "10\n"
           "wait 3\nclick noThankBtn\nwait 1\nclick returnBtn\nuntil-scene GameMenu 5\nwait 1\n" +
           kNoAdAnywhere +
           // The library's tabs and the home screen's.
           "click Xmas\nwait 1\nclick myWorkBtn\nwait 1\nclick achievementBtn\nwait 1\nclick settingBtn\n"
           "wait 1\nclick libraryBtn\nwait 1\nclick Animal\nwait 0.5\n" +
           kNoAdAnywhere +
           // A locked tile opens at once.
           "expect-tile Animal 6_4 epic locked\nclick Animal/6_4\nuntil-scene GameScene 2\nwait 2\n" +
           kNoAdAnywhere +
           // A minute of painting: strokes and single taps, long after the in-game touch timer.
           "paint-colour 1 5\nwait 25\ntap-cell 100\nwait 25\npaint-colour 2 5\nwait 10\n" +
           // The bomb with no uses left is refilled at once.
           "expect-text bombBtn 0\nclick bombBtn\nwait 0.5\nexpect-text bombBtn 2\n" +
           // Focus lost and regained, and the app sent away and back, far apart.
           "focus off\nwait 1\npause on\nwait 1\npause off\nfocus on\nwait 35\npause on\nframes 2\npause "
           "off\n"
           "wait 2\n" +
           kNoAdAnywhere +
           // Back home (the play record goes out), a picture to its end, its free booster claimed, and home.
           "key Escape\nuntil-scene GameMenu 5\nwait 1\nopen Animal 1_1\nwait 2\npaint-all\nwait 10\n"
           "click claimBtn\nwait 1\nclick returnBtn\nuntil-scene GameMenu 5\nwait 2\n" +
           kNoAdAnywhere + "quit\n";
}

}  // namespace

TEST(DesktopEditionBinary, AWholePlayThroughShowsNoAdvertisementAndLogsNone) {
    hueworks_test::TempFolder data;
    hueworks_test::TempFolder::write(data / "User1/SkillRemain", "0\n0\n");
    const std::string remote = integration::writeTempFile(
        "desktop-remote.json",
        R"({"timeStartToShowInterstitial": "0", "timeBetweenShowInterstitial": "0", )"
        R"("timeStartToShowAppOpen": "0", "timeShowInterInGameTouch": "5", "percentShowClaimTool": "100"})");
    const std::string script = integration::writeTempFile("desktop-play.txt", playThrough());
    const auto r = integration::runProgram({"--headless", "--screen", "540x960", "--data-dir", data.path(),
                                            "--remote-config", remote, "--script", script});
    ASSERT_EQ(r.exitCode, 0) << r.err;

    const auto events = valuesIn(data / "analytics/events.jsonl", "name");
    for (const char* ad :
         {"log_ads", "ad_impression", "ad_show_interstitial", "ad_show_rewarded", "ad_complete_rewarded"})
        EXPECT_EQ(events.count(ad), 0u) << ad;
    EXPECT_EQ(events.count("log_play"), 1u) << "the game's own events are logged as in the phone edition";
    EXPECT_EQ(valuesIn(data / "analytics/attribution.jsonl", "kind").count("ad_revenue"), 0u);
    EXPECT_EQ(hueworks_test::TempFolder::read(data / "User1/ProgressArts/Animal/RewardPicture/Unlocked"),
              "6_4\n");
}
