// The real program driven by a script through the home scene: a player with one finished picture
// opens Achievements, claims Color Master's first level and gets its paint bucket.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/integration/RunProgram.h"

namespace {

namespace fs = std::filesystem;

// Parent folders are made first because an output stream can't create them. Binary mode keeps each
// "\n" as one byte on every platform, so the seeded text has the same form as the expected text
// further down. The temporary stream is closed at the end of the statement, so the data is on disk
// before the program starts.
void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A file that can't be opened gives an empty string, because the stream iterator then equals its
// end at once. An expected "" therefore matches a missing file as well as an empty one.
std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(ClaimScript, FinishedPictureLevelIsClaimedFromTheAchievementScreen) {
    const fs::path data = fs::path(::testing::TempDir()) / "claim-script-data";
    // A failed ASSERT returns before the cleanup at the end, so an earlier run can leave its
    // folder behind, and its claimed levels would change the starting state. Removing a folder
    // that doesn't exist is not an error.
    fs::remove_all(data);
    // What finishing Animal/1_1 leaves behind: its finished entry and the achievement counters.
    write(data / "User1/ProgressArts/Animal/DoneData/PictureDoneData", "1_1\n");
    write(data / "User1/Achievement/EarnedPicture/AnimalMaster", "1_1\n");
    // The claim leaves the first line at 5 and drops the line under it: "5, 1, 2, ... 8" becomes
    // "5, 2, ... 8".
    write(data / "User1/Achievement/ColorMaster", "5\n1\n2\n3\n4\n5\n6\n7\n8\n");
    // Two counts, one per line. The x1 reward raises the second from 2 to 3 and leaves the first
    // alone.
    write(data / "User1/SkillRemain", "2\n2\n");
    // Frames run after each click so the scene can react before the next step looks at it. The row
    // and the popup must both read x1 before the claim; afterwards the row reads x2, which shows
    // it has moved on to the next level. Object paths holding a space are quoted so that they stay
    // one argument.
    const std::string script =
        integration::writeTempFile("claim-level.txt",
                                   "until-scene GameMenu 5\n"
                                   "frames 30\n"
                                   "click achievementBtn\n"
                                   "frames 30\n"
                                   "expect-text \"Color Master/earnBtn/earnAmount\" x1\n"
                                   "click \"Color Master/earnBtn\"\n"
                                   "frames 2\n"
                                   "expect-text SpecialDealCanvas/Window/RewardImage/Amount x1\n"
                                   "click SpecialDealCanvas/ClaimBtn\n"
                                   "frames 2\n"
                                   "expect-text \"Color Master/earnBtn/earnAmount\" x2\n"
                                   "quit\n");
    auto r = integration::runProgram({"--headless", "--screen", "540x960", "--data-dir", data.string(),
                                      "--scene", "GameMenu", "--script", script});
    // Stops here on a failed run, so the saved files are compared only after the program has ended
    // with code 0.
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(read(data / "User1/SkillRemain"), "2\n3\n") << "Color Master pays paint buckets";
    EXPECT_EQ(read(data / "User1/Achievement/ColorMaster"), "5\n2\n3\n4\n5\n6\n7\n8\n");
    // The setup seeds EarnedPicture/AnimalMaster but not this file, so its content comes wholly
    // from the program, with a first line of 0.
    EXPECT_EQ(read(data / "User1/Achievement/AnimalMaster"), "0\n1\n2\n3\n4\n5\n6\n")
        << "created on the row's first start";
    fs::remove_all(data);
}

// The same with My Work: a finished picture deleted from its options popup is untouched in the library.
TEST(ClaimScript, DeletingAFinishedPictureGivesTheLibraryItsUncolouredTile) {
    // The folder name differs from the one in the test above, so the two tests can't disturb each
    // other's saves.
    const fs::path data = fs::path(::testing::TempDir()) / "delete-script-data";
    fs::remove_all(data);
    const fs::path source = fs::path(HUEWORKS_TESTS_DIR) / "../assets/pictures/Animal/1_1.png";
    // Copying a file doesn't create its target folder, so this has to come first.
    fs::create_directories(data / "User1/ProgressArts/Animal");
    fs::copy_file(source, data / "User1/ProgressArts/Animal/1_1.png");
    write(data / "User1/ProgressArts/Animal/DoneData/PictureDoneData", "1_1\n");
    // The same Tag is checked before and after the deletion, active and then inactive, so the
    // final check can't pass merely because the tile never had a tag.
    const std::string script = integration::writeTempFile("delete-picture.txt",
                                                          "until-scene GameMenu 5\n"
                                                          "frames 30\n"
                                                          "click LibraryHeaderLocation/Animal\n"
                                                          "frames 2\n"
                                                          "expect \"PageContainer/Animal/1_1/Tag\" active\n"
                                                          "click myWorkBtn\n"
                                                          "frames 5\n"
                                                          "click \"DoneScroll/Content/1_1/Options\"\n"
                                                          "frames 2\n"
                                                          "click DeleteBtn\n"
                                                          "frames 2\n"
                                                          "expect \"DoneScroll/Content/1_1\" missing\n"
                                                          "click libraryBtn\n"
                                                          "frames 2\n"
                                                          "expect \"PageContainer/Animal/1_1/Tag\" inactive\n"
                                                          "quit\n");
    auto r = integration::runProgram({"--headless", "--screen", "540x960", "--data-dir", data.string(),
                                      "--scene", "GameMenu", "--script", script});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Deletion has to clear both traces of the picture: the saved image and its line in
    // PictureDoneData, which was the sole entry and so leaves nothing to read.
    EXPECT_FALSE(fs::exists(data / "User1/ProgressArts/Animal/1_1.png"));
    EXPECT_EQ(read(data / "User1/ProgressArts/Animal/DoneData/PictureDoneData"), "");
    fs::remove_all(data);
}

}  // namespace
