// `hueworks --import FILE`: the picture is made at once, shows in My Pictures, survives a restart and
// plays; a file that is not an image, or settings out of range, stop with a clear message.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "tests/integration/RunProgram.h"
#include "tests/support/ImageFiles.h"

namespace {

// Chooses an unused name and leaves creating the folder to the program. The path is kept as a
// string because the tests append subfolders to it and pass it as an argument.
struct FreshFolder {
    FreshFolder() {
        std::random_device rd;
        path =
            (std::filesystem::temp_directory_path() / ("hueworks-import-" + std::to_string(rd()))).string();
    }
    ~FreshFolder() {
        // Removal errors are dropped, since a destructor must not throw.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

// Two runs share one folder. Only the first gets --import, so the tile found by the second must
// have been read from disk.
TEST(ImportBinary, AnImportedPhotoIsInMyPicturesAfterARestartAndPlays) {
    FreshFolder data;
    // The empty temp file reserves a path; writeJpeg then fills it.
    const std::string photo = integration::writeTempFile("import-photo.jpg", "");
    ASSERT_TRUE(hueworks_test::writeJpeg(photo, 120, 90, [](int x, int y) {
        // The colours shift across the picture, giving the reduction to six colours something to
        // do. The largest values are 119 * 2 = 238 and 100 + 89 = 189, so both fit into a byte.
        return engine::Color32{static_cast<std::uint8_t>(x * 2), static_cast<std::uint8_t>(100 + y), 60, 255};
    }));
    const std::string first = integration::writeTempFile(
        "import-first.txt",
        "until-scene GameMenu 10\n"
        "frames 2\n"
        "expect PageContainer/MyPictures active\n"  // the library opens on it
        "expect-tile MyPictures 0001_1 none\n"
        "expect-text LibraryHeaderLocation/Viewport/Content/MyPictures \"My Pictures\"\n");
    // The import happens before the script, whose first look at the home screen already expects
    // the tile.
    auto r = integration::runProgram({"--headless", "--data-dir", data.path, "--import", photo, "--grid",
                                      "40", "--colours", "6", "--detail", "fine", "--script", first});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(contains(r.out, "as MyPictures/0001_1")) << r.out;
    integration::PngPicture saved;
    ASSERT_TRUE(integration::readPng(data.path + "/User1/DefaultArts/MyPictures/0001_1.png", saved));
    // The grid value sets the longer side: 120 × 90 at 40 gives 40 cells across and 90 * 40 / 120
    // = 30 down. The saved PNG holds one pixel per cell.
    EXPECT_EQ(saved.width, 40);
    EXPECT_EQ(saved.height, 30);

    // The tile has no tag before the picture is opened and the started tag after one tap and the
    // way home, so the second script also covers saving progress for an imported picture.
    const std::string again = integration::writeTempFile("import-again.txt",
                                                         "until-scene GameMenu 10\n"
                                                         "frames 2\n"
                                                         "show-category MyPictures\n"
                                                         "expect-tile MyPictures 0001_1 none\n"
                                                         "open MyPictures 0001_1\n"
                                                         "until-scene GameScene 5\n"
                                                         "wait 1\n"
                                                         "tap-cell 45\n"
                                                         "key Escape\n"
                                                         "until-scene GameMenu 5\n"
                                                         "frames 2\n"
                                                         "show-category MyPictures\n"
                                                         "expect-tile MyPictures 0001_1 started\n");
    r = integration::runProgram({"--headless", "--data-dir", data.path, "--script", again});
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

// The drop comes in GameScene, yet the dialog belongs to the home scene, so the script waits for
// GameMenu before it looks for a preview.
TEST(ImportBinary, AFileDroppedWhileColouringOpensTheDialogAtHomeAndCreateMakesIt) {
    FreshFolder data;
    const std::string photo = integration::writeTempFile("drop-photo.jpg", "");
    ASSERT_TRUE(hueworks_test::writeJpeg(photo, 120, 90, [](int x, int y) {
        return engine::Color32{static_cast<std::uint8_t>(x * 2), 90, static_cast<std::uint8_t>(y * 2), 255};
    }));
    // The message is read only after until-preview, when the size is known. Without a grid option
    // the dialog starts at 48, and 48 * 90 / 120 = 36. One click on gridMinus gives 47, and 47 *
    // 0.75 = 35.25 becomes 35. The second until-preview waits for the result of all three changes.
    const std::string script =
        integration::writeTempFile("drop.txt",
                                   "until-scene GameMenu 10\n"
                                   "wait 0.5\n"
                                   "open MyPictures 0001_1\n"
                                   "until-scene GameScene 5\n"
                                   "wait 1\n"
                                   "drop " +
                                       photo +
                                       "\n"
                                       "until-scene GameMenu 5\n"
                                       "until-preview\n"
                                       "expect-text importDialog/Window/message \"48 x 36 cells\"\n"
                                       "click importDialog/Window/gridMinus\n"
                                       "click importDialog/Window/coloursPlus\n"
                                       "click importDialog/Window/detailSmooth\n"
                                       "until-preview\n"
                                       "expect-text importDialog/Window/message \"47 x 35 cells\"\n"
                                       "click importDialog/Window/createBtn\n"
                                       "until-scene GameScene 5\n");
    // The import on the command line creates 0001_1, the picture the script opens before dropping
    // the file. The dropped copy of the same photo therefore becomes 0002_1 and does not replace
    // the first.
    auto r = integration::runProgram(
        {"--headless", "--data-dir", data.path, "--import", photo, "--script", script});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    integration::PngPicture saved;
    ASSERT_TRUE(integration::readPng(data.path + "/User1/DefaultArts/MyPictures/0002_1.png", saved));
    // The same 47 × 35 that the dialog announced, so the preview and the created picture agree.
    EXPECT_EQ(saved.width, 47);
    EXPECT_EQ(saved.height, 35);
}

TEST(ImportBinary, AFileThatIsNotAnImageOrBadSettingsStopWithAMessage) {
    FreshFolder data;
    // The name ends in .png but the content is text, so the refusal has to come from the content.
    const std::string text = integration::writeTempFile("import-notes.png", "not pixels at all\n");
    auto r = integration::runProgram({"--headless", "--data-dir", data.path, "--import", text});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(contains(r.err, "not an image file")) << r.err;
    // A refused file must not leave even an empty category folder behind.
    EXPECT_FALSE(std::filesystem::exists(data.path + "/User1/DefaultArts/MyPictures"));
    // Three rows carry one bad setting each, and the last gives a grid with nothing to import. The
    // file in the first three is no image either, which alone would end with 1; code 2 shows that
    // the options are judged first.
    for (const auto& bad : {std::vector<std::string>{"--import", text, "--grid", "8"},
                            std::vector<std::string>{"--import", text, "--colours", "30"},
                            std::vector<std::string>{"--import", text, "--detail", "sharp"},
                            std::vector<std::string>{"--grid", "40"}}) {
        std::vector<std::string> args{"--headless", "--data-dir", data.path};
        args.insert(args.end(), bad.begin(), bad.end());
        // Element 1 exists in each row, the shortest having two entries. It prints the file path
        // for the first three rows and the grid value for the last.
        EXPECT_EQ(integration::runProgram(args).exitCode, 2) << bad[1];
    }
}

// Two damaged files and two with sides above the limit of 16384 go through the same import. Each
// must end with exit code 1 and its own message.
TEST(ImportBinary, DamagedOrHugeImagesAreRefusedWithAReasonNeverACrashAHangOrAFloodOfLines) {
    FreshFolder data;
    // The samples are shared with the fuzz corpus, found relative to the tests folder that the
    // build passes in as a macro.
    const std::string corpus = std::string(HUEWORKS_TESTS_DIR) + "/../fuzz/corpus/";
    const std::pair<const char*, const char*> files[] = {
        {"image_gif/crash1.gif", "This GIF is damaged."},
        {"image_png/loop1.png", "This PNG is damaged."},
        {"image_bmp/bomb-rle8.bmp", "This image is 30000×30000: the largest is 16384."},
        {"image_jpeg/bomb.jpg", "This image is 20000×20000: the largest is 16384."}};
    for (const auto& [file, message] : files) {
        auto r = integration::runProgram({"--headless", "--data-dir", data.path, "--import", corpus + file});
        // The output is cut to 2000 characters so that a flood of lines does not fill the test
        // report as well.
        EXPECT_EQ(r.exitCode, 1) << file << ": " << r.err.substr(0, 2000);
        EXPECT_TRUE(contains(r.err, message)) << file << ": " << r.err.substr(0, 2000);
        EXPECT_LT(r.err.size(), 10000u) << file << ": one line for the refusal, not one per chunk read";
    }
    // The four runs share one folder, so this single check at the end covers them all: none may
    // have stored a picture.
    EXPECT_FALSE(std::filesystem::exists(data.path + "/User1/DefaultArts/MyPictures"));
}
