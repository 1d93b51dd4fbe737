// The real program on a data folder whose files are huge, endless or not files at all: every start
// ends in time and small, the damaged file is kept aside and the game goes on with a fresh one; an
// import of such a file stops with a message that says what is wrong.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "tests/integration/RunProgram.h"

namespace {

namespace fs = std::filesystem;

// Puts one damaged file at a time where the program will read it, then runs the program under a
// time limit and checks its exit code, peak memory and what is left on disk. damage creates the
// file, fifo or link, and present looks for it without opening it or following links. Files inside
// the data folder must be set aside and replaced, while a file given to --import must stay where
// it is. DataFolder gives a case its own directory and removes it afterwards.
struct DataFolder {
    DataFolder() {
        std::random_device rd;
        path = (fs::temp_directory_path() / ("hueworks-damaged-" + std::to_string(rd()))).string();
        fs::create_directories(path);
    }
    ~DataFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    // Binds tighter than +, so data / file + ".corrupt" adds the suffix to the whole path.
    std::string operator/(const std::string& name) const { return path + "/" + name; }
    std::string path;
};

// The sparse files claim a size without filling the disk. Opening a fifo to read can block until a
// writer comes, /dev/zero has no end, and a link loop cannot be opened at all. The trace prints
// these as numbers from 0, so case 2 is Fifo.
enum class Damage { Sparse512M, Sparse2G, Fifo, LinkToZero, LinkLoop };

// Puts the damage at path (its folder made first).
void damage(const std::string& path, Damage how) {
    fs::create_directories(fs::path(path).parent_path());
    switch (how) {
        case Damage::Sparse512M:
        case Damage::Sparse2G:
            // One check covers both calls: if creat fails it returns -1, and closing -1 fails too.
            ASSERT_EQ(::close(::creat(path.c_str(), 0644)), 0);
            // Extends the empty file to 2147483648 or 536870912 bytes. The long literal matters,
            // as 2 << 30 does not fit a 32-bit int.
            ASSERT_EQ(::truncate(path.c_str(), how == Damage::Sparse2G ? 2L << 30 : 512L << 20), 0);
            break;
        case Damage::Fifo:
            ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
            break;
        case Damage::LinkToZero:
            fs::create_symlink("/dev/zero", path);
            break;
        case Damage::LinkLoop:
            // The link names itself as its target, which works because creating a link does not
            // resolve it.
            fs::create_symlink(path, path);
            break;
    }
}

// Asks about the entry itself: following a link loop would give an error, and what was set aside
// may be such a link or a fifo.
bool present(const std::string& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

// 307200 KB, below even the smaller sparse file, so a program that loads one whole goes over the
// limit.
constexpr long kMaxPeakKb = 300 * 1024;  // a normal start with a picture open stays well under this

}  // namespace

TEST(DamagedFilesBinary, EveryStartEndsInTimeKeepsTheDamagedFileAsideAndGoesOn) {
    const struct {
        const char* file;
        Damage damage;
    } cases[] = {
        {"prefs.json", Damage::Sparse2G},
        {"prefs.json", Damage::Fifo},
        {"Version", Damage::Sparse512M},
        {"Version", Damage::Fifo},
        {"User1/Settings", Damage::Fifo},
        {"User1/SkillRemain", Damage::Sparse512M},
        {"User1/SkillRemain", Damage::LinkLoop},
        {"User1/ProgressArts/Animal/ColoredData/1_1", Damage::Sparse512M},
        {"User1/ProgressArts/Animal/ColoredData/1_1", Damage::Fifo},
        {"User1/ProgressArts/Animal/DoneData/PictureDoneData", Damage::LinkToZero},
        {"analytics/events.jsonl", Damage::LinkToZero},
        {"analytics/events.jsonl", Damage::Fifo},
    };
    // Opens the very picture whose ColoredData is damaged in two of the cases, paints a cell and
    // goes home, so the files are read and written again.
    const std::string script = integration::writeTempFile("damaged-open.txt",
                                                          "open Animal 1_1\n"
                                                          "tap-cell 0\n"
                                                          "wait 1\n"
                                                          "key Escape\n"
                                                          "until-scene GameMenu 5\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " damaged as case " + std::to_string(static_cast<int>(c.damage)));
        DataFolder data;
        damage(data / c.file, c.damage);
        // The limit turns a read that blocks or does not end into timedOut instead of hanging the
        // test.
        const auto r =
            integration::runProgramWithin(30, {"--headless", "--data-dir", data.path, "--script", script});
        // Ends the test at once, because the checks below mean little for a run that was stopped.
        ASSERT_FALSE(r.timedOut) << "the start hung";
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_LT(r.peakKb, kMaxPeakKb);
        // Looks only for the entry, since the damage keeps its kind when it is set aside.
        EXPECT_TRUE(present(data / c.file + ".corrupt")) << r.err;
        // The game went on: the files it writes are there again, fresh.
        for (const char* written : {"prefs.json", "Version", "User1/Settings", "analytics/events.jsonl"})
            EXPECT_TRUE(fs::is_regular_file(data / written)) << written;
    }
}

TEST(DamagedFilesBinary, AnImportOfWhatIsNotAnImageFileSaysWhatItIs) {
    const struct {
        Damage damage;
        const char* message;
    } cases[] = {
        {Damage::Sparse2G, "larger than 64 MB"},
        {Damage::Fifo, "not a file that can be read"},
        {Damage::LinkToZero, "not a file that can be read"},
        {Damage::LinkLoop, "links lead round in a loop"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // The picture lies outside the data folder, as a player's own file would.
        DataFolder data, outside;
        damage(outside / "picture.png", c.damage);
        const auto r = integration::runProgramWithin(
            30, {"--headless", "--data-dir", data.path, "--import", outside / "picture.png"});
        ASSERT_FALSE(r.timedOut);
        // Unlike a damaged file of the program's own, a bad import ends the run with an error.
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_LT(r.peakKb, kMaxPeakKb);
        EXPECT_TRUE(present(outside / "picture.png"));  // someone else's file is never moved
        EXPECT_FALSE(present(outside / "picture.png.corrupt"));
    }
    DataFolder data;
    // The data folder itself serves as the picture, so the import meets a real directory.
    const auto r =
        integration::runProgramWithin(5, {"--headless", "--data-dir", data.path, "--import", data.path});
    EXPECT_NE(r.err.find("a folder, not a file"), std::string::npos) << r.err;
}
