// One program per data folder: a second one says so and leaves without touching a thing, in a window
// as headless; once the first has gone (however it went), the folder is free again. Programs started
// at once on one folder never report a picture that is not on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <map>
#include <random>
#include <tuple>

#include "engine/io/FileSystem.h"
#include "engine/io/FolderLock.h"
#include "tests/integration/RunProgram.h"
#include "tests/support/ImageFiles.h"

namespace {

namespace fs = std::filesystem;

struct LockedDataFolder {
    LockedDataFolder() {
        std::random_device rd;
        path = (fs::temp_directory_path() / ("hueworks-lock-" + std::to_string(rd()))).string();
        fs::create_directories(path);
    }
    ~LockedDataFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    std::string path;
};

// Every entry under folder with what would show a change: kind, size, time and inode.
std::map<std::string, std::tuple<int, std::uintmax_t, fs::file_time_type>> snapshot(
    const std::string& folder) {
    std::map<std::string, std::tuple<int, std::uintmax_t, fs::file_time_type>> out;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        std::error_code ec;
        const auto status = e.symlink_status(ec);
        out[e.path().string()] = {static_cast<int>(status.type()),
                                  e.is_regular_file(ec) ? e.file_size(ec) : 0, e.last_write_time(ec)};
    }
    out[folder] = {0, 0, fs::last_write_time(folder)};
    return out;
}

bool says(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

TEST(DataFolderLockBinary, ASecondProgramSaysSoAndTouchesNothing) {
    LockedDataFolder data;
    const std::string script = integration::writeTempFile("lock-home.txt", "until-scene GameMenu 10\n");
    ASSERT_EQ(integration::runProgram({"--headless", "--data-dir", data.path, "--script", script}).exitCode,
              0);
    // What a start-up would tidy or rewrite: a temp file left by a kill, a damaged file to keep aside.
    ASSERT_TRUE(engine::FileSystem::writeAllText(data.path + "/.Version.hwtmp-999999-0", "left by a kill"));
    ASSERT_TRUE(engine::FileSystem::createDirectory(data.path + "/User1"));
    ASSERT_TRUE(engine::FileSystem::writeAllText(data.path + "/User1/Settings", std::string(8192, 'x')));
    auto held = engine::FolderLock::take(data.path);  // this process plays the first program
    ASSERT_EQ(held.outcome, engine::FolderLock::Outcome::Taken);
    const auto before = snapshot(data.path);

    const std::vector<std::string> headless = {"--headless", "--data-dir", data.path, "--script", script};
    const std::vector<std::string> windowed = {"--data-dir", data.path, "--script", script};
    for (const auto& args : {headless, windowed}) {
        SCOPED_TRACE(args.front());
        // No display: the window's dialog cannot open here and must not stop the exit (seen under Xvfb).
        const auto r = integration::runProgramWithin(
            20, args, "", {{"SDL_VIDEODRIVER", "offscreen"}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}});
        EXPECT_EQ(r.exitCode, 3) << r.err;
        EXPECT_TRUE(says(r.err, "already running with the data folder " + data.path)) << r.err;
        EXPECT_TRUE(says(r.err, "process " + std::to_string(::getpid()))) << r.err;
        EXPECT_EQ(snapshot(data.path), before) << "the folder was touched";
    }

    held.lock.reset();  // the first program is gone: the folder is free
    const auto r = integration::runProgram(headless);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_FALSE(fs::exists(data.path + "/.Version.hwtmp-999999-0"));  // now it is tidied
    EXPECT_TRUE(fs::exists(data.path + "/User1/Settings.corrupt"));
}

// Eight imports at once into one folder: the ones that say "imported" each left their picture, and the
// others said why they did not run.
TEST(DataFolderLockBinary, ProgramsStartedAtOnceNeverReportAPictureThatIsNotOnDisk) {
    LockedDataFolder data;
    const std::string photo = integration::writeTempFile("lock-photo.jpg", "");
    ASSERT_TRUE(hueworks_test::writeJpeg(photo, 40, 30, [](int x, int y) {
        return engine::Color32{static_cast<std::uint8_t>(x * 6), static_cast<std::uint8_t>(y * 8), 90, 255};
    }));
    const std::string script = integration::writeTempFile("lock-quit.txt", "frames 2\n");
    std::vector<std::future<integration::ProgramResult>> runs;
    for (int i = 0; i < 8; ++i)
        runs.push_back(std::async(std::launch::async, [&] {
            return integration::runProgramWithin(
                60, {"--headless", "--data-dir", data.path, "--import", photo, "--script", script});
        }));
    int imported = 0;
    for (auto& run : runs) {
        const auto r = run.get();
        if (r.exitCode == 0) {
            ++imported;
            EXPECT_TRUE(says(r.out, "imported")) << r.out;
        } else {
            EXPECT_EQ(r.exitCode, 3) << r.err;
            EXPECT_TRUE(says(r.err, "already running")) << r.err;
        }
    }
    EXPECT_GE(imported, 1);
    EXPECT_EQ(engine::FileSystem::listFiles(data.path + "/User1/DefaultArts/MyPictures").size(),
              static_cast<std::size_t>(imported));
}
