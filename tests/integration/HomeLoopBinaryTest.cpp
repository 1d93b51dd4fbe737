// The real program on a fresh data folder, driven by a script with the mouse and the keyboard only:
// splash → "GameMenu" → the Animal tab → an unlocked tile → "GameScene" → back → the tile is started.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <random>

#include "tests/integration/RunProgram.h"

namespace {

// Only picks a name; the folder does not exist until the program is started with it. The random
// number keeps runs apart, and the destructor also clears up when an assertion leaves the test
// early.
struct FreshFolder {
    FreshFolder() {
        std::random_device rd;
        path = std::filesystem::temp_directory_path() / ("hueworks-homeloop-" + std::to_string(rd()));
    }
    ~FreshFolder() {
        // With an error code a failed removal is ignored instead of throwing from the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

// Returns the raw text of the file that records unlocked Animal tiles. A missing file gives an
// empty string, so a tile that was never recorded shows up as a plain mismatch in the caller.
std::string unlockedIn(const FreshFolder& data) {
    std::string unlocked;
    if (auto* f =
            std::fopen((data.path / "User1/ProgressArts/Animal/RewardPicture/Unlocked").c_str(), "rb")) {
        // Reads at most 64 bytes. The expected text "6_4\n" takes 4, but a long list of tiles
        // would be cut off here.
        char buf[64];
        // The length comes from fread because the buffer has no terminating zero.
        unlocked.assign(buf, std::fread(buf, 1, sizeof buf, f));
        std::fclose(f);
    }
    return unlocked;
}

}  // namespace

// One process walks the whole loop, so the tag is checked right after coming back and not after a
// restart. The tile must count as started although its caption still says 0%: opening is enough,
// no cell has to be painted.
TEST(HomeLoopBinary, SplashToLibraryToColoringAndBackShowsTheStartedTag) {
    // Animal's first tile (6_1, a scene) opens at once; the fourth (6_4) is locked.
    const std::string script =
        integration::writeTempFile("home-loop.txt",
                                   "until-scene GameMenu 10\n"
                                   "wait 0.5\n"
                                   "click declineBtn\n"
                                   "click Animal\n"
                                   "wait 0.3\n"
                                   "expect-tile Animal 6_4 epic locked\n"
                                   "click Animal/6_1\n"
                                   "until-scene GameScene 5\n"
                                   "frames 2\n"
                                   "expect LoadingScreen inactive\n"
                                   "wait 3\n"
                                   "key Escape\n"
                                   "until-scene GameMenu 5\n"
                                   "wait 0.5\n"
                                   "click Animal\n"
                                   "wait 0.3\n"
                                   "expect-tile Animal 6_1 started unlocked\n"
                                   "expect-text Animal/6_1/Tag/Caption 0%\n"  // opened, nothing painted
                                   "show-category Tutorial\n"
                                   "expect Tutorial/1_1 active\n"
                                   "quit\n");
    FreshFolder data;
    auto r = integration::runProgram(
        {"--headless", "--screen", "540x960", "--data-dir", data.path.string(), "--script", script});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The folder was fresh, so this progress picture can only come from the visit to the coloring
    // scene.
    EXPECT_TRUE(std::filesystem::exists(data.path / "User1/ProgressArts/Animal/6_1.png"));
}

// Opening takes more steps here than in the desktop test: the click brings up the advertisement,
// the script waits for it to finish and closes it, and only then is GameScene expected.
TEST(HomeLoopBinary, ALockedTileUnlocksThroughTheRewardedAdAndOpensInThePhoneEdition) {
    const std::string script = integration::writeTempFile("unlock.txt",
                                                          "until-scene GameMenu 10\n"
                                                          "wait 0.5\n"
                                                          "click declineBtn\n"
                                                          "click Animal\n"
                                                          "wait 0.3\n"
                                                          "click Animal/6_4\n"
                                                          "wait 6\n"  // watched to the end
                                                          "click AdCloseButton\n"
                                                          "until-scene GameScene 5\n"
                                                          "quit\n");
    FreshFolder data;
    // The edition has to be named, since the program runs as the desktop one by default and would
    // show no AdCloseButton.
    auto r = integration::runProgram({"--headless", "--edition", "phone", "--screen", "540x960", "--data-dir",
                                      data.path.string(), "--script", script});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The whole text is compared, so exactly one tile may be recorded, once, with its newline.
    EXPECT_EQ(unlockedIn(data), "6_4\n");
}

// The program's own edition, the desktop one: no advertisement at all, the locked tile opens at once and
// stays unlocked as a watched one would.
TEST(HomeLoopBinary, ALockedTileOpensAtOnceAndIsRecordedUnlockedInTheDesktopEdition) {
    // The tile is first checked to be locked, otherwise opening it at once would prove nothing.
    // GameScene must then come within 1 instead of the 5 allowed in the phone test, and there is
    // no step that closes an advertisement.
    const std::string script = integration::writeTempFile("unlock-desktop.txt",
                                                          "until-scene GameMenu 10\n"
                                                          "expect-edition desktop\n"
                                                          "wait 0.5\n"
                                                          "click declineBtn\n"
                                                          "click Animal\n"
                                                          "wait 0.3\n"
                                                          "expect-tile Animal 6_4 epic locked\n"
                                                          "click Animal/6_4\n"
                                                          "until-scene GameScene 1\n"
                                                          "wait 1\n"
                                                          "expect AdsOverlayCanvas missing\n"
                                                          "quit\n");
    // A folder of its own matters: with the phone test's record in it, 6_4 would already be
    // unlocked.
    FreshFolder data;
    auto r = integration::runProgram(
        {"--headless", "--screen", "540x960", "--data-dir", data.path.string(), "--script", script});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The same text as in the phone test, so the record does not tell how the tile was unlocked.
    EXPECT_EQ(unlockedIn(data), "6_4\n");
}
