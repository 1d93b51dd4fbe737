// The real program at a handheld's 1280x800 with no mouse at all: a player on a gamepad, then one on
// the keyboard, declines the welcome card, opens the imported picture the library shows, picks colours,
// paints cells and a stroke, uses the hint and the boosters to finish it, presses the end screen's
// buttons and comes back home; the keyboard player also answers the help and the free booster offer.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/io/FileSystem.h"
#include "engine/render/PngCodec.h"
#include "tests/integration/RunProgram.h"

namespace {

struct WalkFolder {
    WalkFolder() {
        std::random_device rd;
        path = (std::filesystem::temp_directory_path() / ("hueworks-walk-" + std::to_string(rd()))).string();
    }
    ~WalkFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

// Two colours: red over blue. Two buckets finish it once a few cells are painted by hand.
std::string twoColourPicture() {
    std::vector<engine::Color32> pixels;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            pixels.push_back(y < 6 ? engine::Color32{220, 40, 40, 255} : engine::Color32{40, 90, 220, 255});
    const std::string path = integration::writeTempFile("walk-two.png", "");
    engine::FileSystem::writeAllBytes(path, engine::PngCodec::encode(16, 16, pixels.data()));
    return path;
}

integration::ProgramResult walk(const std::string& name, const std::string& script,
                                const std::string& remote) {
    WalkFolder data;
    const std::string config = integration::writeTempFile(name + "-remote.json", remote);
    return integration::runProgram({"--headless", "--screen", "1280x800", "--data-dir", data.path,
                                    "--remote-config", config, "--import", twoColourPicture(), "--grid", "16",
                                    "--colours", "3", "--script",
                                    integration::writeTempFile(name + ".txt", script)});
}

}  // namespace

TEST(ControllerWalkthroughBinary, AGamepadAloneFinishesAPictureAndComesHome) {
    const std::string script =
        "until-scene GameMenu\nframes 30\n"
        "pad dpdown\nexpect-focus acceptBtn\npad dpdown\nexpect-focus declineBtn\npad a\nframes 5\n"
        "expect tutorialPopup inactive\n"
        // The library opens on My Pictures, the import's page, its picture in focus.
        "expect-focus 0001_1\npad a\nuntil-scene GameScene\nframes 60\n"
        // Colours with the shoulders, a cell where the hint goes, a stroke with A held.
        "pad rightshoulder\nexpect-colour 2\npad leftshoulder\nexpect-colour 1\n"
        "pad x\npad a\nexpect-painted 1\n"
        "pad-down a\npad dpright\npad dpright\npad dpright\npad-up a\nexpect-painted 3 196\n"
        // Y twice arms the bucket; the hint picks the colour left and A pours it there. Twice.
        "pad y\npad y\npad x\npad a\nexpect-colour 2\npad y\npad y\npad x\npad a\nwait 4\n"
        // The end screen starts on Home; the shape board opens and B closes it; Replay; B goes home.
        "expect-focus GameEndCanvas/returnBtn\npad dpup\npad dpright\nexpect-focus changeShapeBtn\npad a\n"
        "frames 5\nexpect ShapesBoard active\npad b\nframes 5\nexpect ShapesBoard inactive\n"
        "pad dpdown\npad dpleft\nexpect-focus replayBtn\npad a\nwait 3\n"
        "pad dpup\nexpect-focus downloadBtn\npad a\nframes 5\n"
        "pad b\nuntil-scene GameMenu\nframes 10\npad dpup\nexpect-focus todayCard/todayBtn\n";
    const auto r = walk("walk-pad", script, "{\"percentShowClaimTool\": \"-1\"}\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

TEST(ControllerWalkthroughBinary, TheKeyboardAloneDoesTheSameAndAnswersEveryPopupOnTheWay) {
    const std::string script =
        "until-scene GameMenu\nframes 30\n"
        "key Escape\nframes 5\nexpect tutorialPopup inactive\n"
        "expect-focus 0001_1\nkey Return\nuntil-scene GameScene\nframes 60\n"
        "key Tab\nexpect-colour 2\nkey Shift+Tab\nexpect-colour 1\n"
        // Space brings the cursor out, then paints; H sends it to a cell; Space held strokes.
        "key Space\nkey H\nframes 2\nkey Space\nexpect-painted 1\n"
        "key-down Space\nkey Right\nkey Right\nkey-up Space\nframes 2\nexpect-painted 3 196\n"
        // The help: F1 opens it, the arrows pick a tab, Return shows it, Escape closes it (and stays).
        "key F1\nframes 5\nexpect tutorialPopup active\nkey Right\nkey Return\nframes 2\n"
        "expect page_Boosters active\nkey Escape\nframes 2\nexpect tutorialPopup inactive\nexpect-scene "
        "GameScene\n"
        // P arms the bucket; two of them finish it.
        "key P\nkey H\nkey Space\nframes 2\nexpect-colour 2\nkey P\nkey H\nkey Space\nframes 2\n"
        // The free booster offer takes the focus; once No, thanks shows, Escape answers it.
        "wait 1\nexpect FreeToolCanvas visible\nexpect-focus claimBtn\nwait 5\nkey Escape\nframes 5\n"
        "expect FreeToolCanvas hidden\nwait 3\n"
        "expect-focus GameEndCanvas/returnBtn\nkey Up\nkey Right\nexpect-focus changeShapeBtn\nkey Return\n"
        "frames 3\nexpect ShapesBoard active\nkey Escape\nframes 3\nexpect ShapesBoard inactive\n"
        "key Escape\nuntil-scene GameMenu\nframes 10\n";
    const auto r = walk("walk-keys", script, "{\"percentShowClaimTool\": \"100\"}\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

TEST(ControllerWalkthroughBinary, ThePhoneEditionsAdsAreClosedWithTheKeysAndGiveTheFocusBack) {
    // The home's first advertisement covers the welcome card; Escape closes it once it can be closed, and
    // the card under it has the focus again.
    const std::string script =
        "until-scene GameMenu\nwait 0.6\nexpect AdFullScreen active\nwait 2\nkey Tab\n"
        "expect-focus AdCloseButton\nkey Escape\nframes 10\nexpect AdFullScreen inactive\n"
        "expect tutorialPopup active\nexpect-focus acceptBtn\nkey Escape\nframes 5\nexpect tutorialPopup "
        "inactive\n";
    WalkFolder data;
    // No time cap holds the first interstitial back.
    const std::string remote = integration::writeTempFile(
        "walk-ad.json", "{\"timeStartToShowInterstitial\": \"0\", \"timeBetweenShowInterstitial\": \"0\"}\n");
    const auto r = integration::runProgram({"--headless", "--edition", "phone", "--screen", "1280x800",
                                            "--data-dir", data.path, "--remote-config", remote, "--script",
                                            integration::writeTempFile("walk-ad.txt", script)});
    EXPECT_EQ(r.exitCode, 0) << r.err;
}
