// Screenshots from the real program: headless with the off-screen renderer, and a window under Xvfb.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "engine/io/FileSystem.h"
#include "tests/integration/RunProgram.h"

using integration::PngPicture;

namespace {

// Alpha is part of the value, so the same colour at two opacities counts twice.
std::size_t distinctColours(const PngPicture& p) {
    return std::set<std::uint32_t>(p.rgba.begin(), p.rgba.end()).size();
}

// Asks a shell, whose exit code is that of `command -v`. runProgramVia still appends the game's
// path, but after the script text it is only an argument to the shell, so the game does not start.
bool onPath(const char* program) {
    auto r = integration::runProgramVia(
        {"sh", "-c", std::string("command -v ") + program + " >/dev/null; exit $?", "--"}, {});
    return r.exitCode == 0;
}

}  // namespace

TEST(ScreenshotBinary, HeadlessScreenshotIsTheScreenSizeAndShowsTheScene) {
    // The empty file is not a valid PNG, so readPng fails if the run never writes its screenshot.
    std::string shot = integration::writeTempFile("headless.png", "");
    // The added suffix names a path beside the file just written, since a folder cannot take that
    // file's own name.
    std::string data = integration::writeTempFile("headless-data", "") + ".d";
    auto r = integration::runProgram(
        {"--headless", "--scene", "Demo", "--screen", "270x480", "--data-dir", data, "--script", "-"},
        "frames 2\nscreenshot " + shot + "\nclick PlayButton\nuntil-scene DemoPlay 1\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    PngPicture p;
    ASSERT_TRUE(integration::readPng(shot, p));
    EXPECT_EQ(p.width, 270);
    EXPECT_EQ(p.height, 480);
    EXPECT_GT(distinctColours(p), 4u) << "background, swatches, title and button";
}

TEST(ScreenshotBinary, WindowUnderXvfbDrawsTheDemoScene) {
    // xvfb-run relies on xauth, so a machine with only one of them skips too.
    if (!onPath("xvfb-run") || !onPath("xauth")) GTEST_SKIP() << "xvfb-run or xauth missing";
    std::string shot = integration::writeTempFile("window.png", "");
    std::string data = integration::writeTempFile("window-data", "") + ".d";
    // The -a option picks a free display number, so parallel tests do not fight over one. The
    // virtual screen's 1024 rows leave room for the 960 of the window.
    auto r =
        integration::runProgramVia({"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24"},
                                   {"--scene", "Demo", "--data-dir", data, "--script", "-"},
                                   "frames 5\nscreenshot " + shot + "\nkey Return\nuntil-scene DemoPlay 2\n",
                                   // the GL stack's own allocations are not ours to report
                                   {{"SDL_VIDEODRIVER", "x11"}, {"ASAN_OPTIONS", "detect_leaks=0"}});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    PngPicture p;
    ASSERT_TRUE(integration::readPng(shot, p));
    // No --screen was passed, so this is the size the program chose for its window.
    EXPECT_EQ(p.width, 540);
    EXPECT_EQ(p.height, 960);
    EXPECT_GT(distinctColours(p), 4u);

    // The off-screen renderer draws the same picture (read-backs differ by a level or two at edges).
    std::string headless = integration::writeTempFile("window-headless.png", "");
    // Reuses the data folder, which is free because the window run has already ended. The size is
    // given here to match the window's, or the pixels could not be compared one to one.
    auto h = integration::runProgram(
        {"--headless", "--scene", "Demo", "--screen", "540x960", "--data-dir", data, "--script", "-"},
        "frames 5\nscreenshot " + headless + "\n");
    ASSERT_EQ(h.exitCode, 0) << h.err;
    PngPicture q;
    ASSERT_TRUE(integration::readPng(headless, q));
    // Must stop the test on a mismatch, because the loop below indexes both pictures by the first
    // one's size.
    ASSERT_EQ(q.rgba.size(), p.rgba.size());
    // Counts red, green and blue separately and leaves alpha out, so one pixel can add up to 3.
    std::size_t off = 0;
    for (std::size_t i = 0; i < p.rgba.size(); ++i)
        for (int shift : {24, 16, 8})
            if (std::abs(int(p.rgba[i] >> shift & 255) - int(q.rgba[i] >> shift & 255)) > 2) ++off;
    // For 540x960 that is 518400 pixels, so fewer than 15552 differing values out of 1555200, or
    // one in a hundred channels.
    EXPECT_LT(off, p.rgba.size() * 3 / 100) << off << " channel values differ by more than 2";

    auto prefs = engine::FileSystem::readAllText(data + "/prefs.json");
    ASSERT_TRUE(prefs) << "preferences saved on quit";
    // The search text includes the space after the colon, so it depends on how the preferences
    // file is laid out as well as on the value.
    EXPECT_NE(prefs->find("\"hueworks.window.width\": 540"), std::string::npos) << *prefs;
}

// A resize mid-run, headless and in a real window: the next frames are drawn at the new size, and the
// window's size is kept for the next start.
TEST(ScreenshotBinary, AResizeRedrawsAtTheNewSizeHeadlessAndInAWindow) {
    std::string shot = integration::writeTempFile("resized.png", "");
    std::string data = integration::writeTempFile("resized-data", "") + ".d";
    // Both runs share this script. Frames before the resize let the scene draw at its first size,
    // and those after it give the new size time to reach the picture.
    const std::string script = "frames 2\nresize 800 500\nframes 2\nscreenshot " + shot + "\n";
    auto h = integration::runProgram(
        {"--headless", "--scene", "Demo", "--screen", "270x480", "--data-dir", data, "--script", "-"},
        script);
    ASSERT_EQ(h.exitCode, 0) << h.err;
    PngPicture p;
    ASSERT_TRUE(integration::readPng(shot, p));
    // The run started at 270x480, so 800x500 can only come from the resize; going from portrait to
    // landscape also shows up swapped sides.
    EXPECT_EQ(p.width, 800);
    EXPECT_EQ(p.height, 500);

    // Skipping only here lets the headless half run, and fail if it must, on machines without
    // Xvfb.
    if (!onPath("xvfb-run") || !onPath("xauth")) GTEST_SKIP() << "xvfb-run or xauth missing";
    auto w = integration::runProgramVia({"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24"},
                                        {"--scene", "Demo", "--data-dir", data, "--script", "-"}, script,
                                        {{"SDL_VIDEODRIVER", "x11"}, {"ASAN_OPTIONS", "detect_leaks=0"}});
    ASSERT_EQ(w.exitCode, 0) << w.err;
    PngPicture q;
    ASSERT_TRUE(integration::readPng(shot, q));
    EXPECT_EQ(q.width, 800);
    EXPECT_EQ(q.height, 500);
    // The right size alone would also pass for a blank picture, which has a single colour.
    EXPECT_GT(distinctColours(q), 4u);
    auto prefs = engine::FileSystem::readAllText(data + "/prefs.json");
    ASSERT_TRUE(prefs);
    EXPECT_NE(prefs->find("\"hueworks.window.width\": 800"), std::string::npos) << *prefs;
}
