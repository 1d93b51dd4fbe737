// SIGKILL at random instants while the real binary paints a picture, headless: after every kill each file
// of the data folder still parses, and the next start restores every cell up to the last save, with its
// progress image. HUEWORKS_KILLTEST_COUNT sets the number of kills (scripts/killtest), a few by default;
// HUEWORKS_KILLTEST_SEED repeats a run.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/io/BoundedJson.h"
#include "engine/io/FileSystem.h"
#include "engine/io/NumberText.h"
#include "engine/render/Texture2D.h"
#include "game/picture/PixelGrid.h"
#include "game/storage/ProgressFiles.h"
#include "tests/game/support/TempFolder.h"
#include "tests/integration/RunProgram.h"

namespace {

namespace fs = std::filesystem;
using engine::FileSystem;

const std::string kAssets = std::string(HUEWORKS_TESTS_DIR) + "/../assets";

int envInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

hueworks::PixelGrid shippedGrid() {
    engine::Texture2D texture;
    const auto bytes = FileSystem::readAllBytes(kAssets + "/pictures/Animal/1_1.png");
    if (!bytes || !texture.loadImage(*bytes)) return {};
    return hueworks::PixelGrid::fromTexturePixels(texture.getPixels32(), texture.width(), texture.height());
}

// The last "painted K" line of a run's log: taps 0..K were done, and each one's save with it.
int lastLoggedTap(const std::string& err) {
    int last = -1;
    for (const auto& line : FileSystem::splitLines(err))
        if (const auto at = line.find("script: painted "); at != std::string::npos)
            last = std::atoi(line.c_str() + at + 16);
    return last;
}

// Every file the game keeps reads back whole: no torn line, no broken image or JSON.
void expectEveryFileParses(const std::string& data) {
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        if (!entry.is_regular_file()) continue;
        const std::string path = entry.path().string(), name = entry.path().filename().string();
        if (FileSystem::isTempName(name)) continue;  // an interrupted write's own file; removed at start
        const auto bytes = FileSystem::readAllBytes(path);
        ASSERT_TRUE(bytes) << path;
        if (name.ends_with(".png")) {
            engine::Texture2D image;
            EXPECT_TRUE(image.loadImage(*bytes)) << path;
        } else if (name.ends_with(".json")) {
            EXPECT_TRUE(engine::parseBoundedJson(std::string(bytes->begin(), bytes->end()))) << path;
        } else if (path.find("/ColoredData/") != std::string::npos || name == "SkillRemain") {
            const std::string text(bytes->begin(), bytes->end());
            EXPECT_TRUE(text.empty() || text.back() == '\n') << path << ": torn last line";
            for (const auto& line : FileSystem::splitLines(text)) {
                int v = 0;
                EXPECT_TRUE(engine::parseNumber(line, v)) << path << ": '" << line << "'";
            }
        }
    }
}

// The order file as cell indices (empty when absent).
std::vector<int> savedOrder(const std::string& data) {
    std::vector<int> order;
    if (auto lines = FileSystem::readAllLines(data + "/User1/ProgressArts/Animal/ColoredData/1_1"))
        for (const auto& line : *lines) order.push_back(std::atoi(line.c_str()));
    return order;
}

class KillTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid = shippedGrid();
        ASSERT_GT(grid.cellCount(), 0);
        for (int i = 0; i < grid.cellCount(); ++i)
            if (grid.colorIds[i] == 1) sequence.push_back(i);  // colour 1 is selected when the picture opens
        ASSERT_GT(sequence.size(), 5u);
        std::string text = "open Animal 1_1\n";
        for (std::size_t k = 0; k < sequence.size(); ++k)
            text += "tap-cell " + std::to_string(sequence[k]) + "\nlog painted " + std::to_string(k) + "\n";
        text += "frames 30\nquit\n";
        paintScript = integration::writeTempFile("killtest-paint.txt", text);
        verifyScript = integration::writeTempFile("killtest-verify.txt", "open Animal 1_1\nwait 2.5\nquit\n");
    }
    std::vector<std::string> args(const std::string& data, const std::string& script) const {
        return {"--headless", "--data-dir", data, "--assets", kAssets, "--script", script};
    }

    hueworks::PixelGrid grid;
    std::vector<int> sequence;
    std::string paintScript, verifyScript;
};

TEST_F(KillTest, EveryKillLeavesFilesThatParseAndARestoreOfEverySavedCell) {
    const int kills = envInt("HUEWORKS_KILLTEST_COUNT", 3);
    const unsigned seed =
        static_cast<unsigned>(envInt("HUEWORKS_KILLTEST_SEED", static_cast<int>(std::random_device{}())));
    std::mt19937 random(seed);
    // How long a whole painting run takes here (the category copied already): kills land anywhere in it.
    hueworks_test::TempFolder timing;
    ASSERT_EQ(integration::runProgram(args(timing.path(), paintScript)).exitCode, 0);
    fs::remove_all(timing / "User1/ProgressArts");
    const auto t0 = std::chrono::steady_clock::now();
    ASSERT_EQ(integration::runProgram(args(timing.path(), paintScript)).exitCode, 0);
    const int runMs = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count());

    hueworks_test::TempFolder folder;
    const std::string data = folder.path();
    int atLeast = 0;  // taps whose save was logged in an earlier run
    int beforeFirstTap = 0, midPainting = 0, afterLastTap = 0, lostNothing = 0;
    for (int k = 0; k < kills; ++k) {
        SCOPED_TRACE("kill " + std::to_string(k) + " of seed " + std::to_string(seed));
        // Mostly a picture begun anew, so the kill lands in a run as long as the timed one; every fourth run
        // goes on from the last kill's state and may be killed while it restores.
        if (k % 4 != 3 || savedOrder(data).size() == sequence.size()) {
            fs::remove_all(data + "/User1/ProgressArts/Animal");
            atLeast = 0;
        }
        const int delay = std::uniform_int_distribution<int>(0, runMs)(random);
        const auto killed = integration::runAndSignal(args(data, paintScript), delay, SIGKILL);
        const int logged = lastLoggedTap(killed.err) + 1;
        const int taps = static_cast<int>(sequence.size());
        (logged == 0 ? beforeFirstTap : logged < taps ? midPainting : afterLastTap) += 1;
        atLeast = std::max(atLeast, logged);
        expectEveryFileParses(data);

        const std::vector<int> order = savedOrder(data);
        ASSERT_GE(order.size(), static_cast<std::size_t>(atLeast)) << "a logged save is missing";
        ASSERT_LE(order.size(), sequence.size());
        for (std::size_t i = 0; i < order.size(); ++i) ASSERT_EQ(order[i], sequence[i]) << "entry " << i;

        // The next start restores all of it, and its saves keep every cell in the progress image.
        const auto again = integration::runProgram(args(data, verifyScript));
        ASSERT_EQ(again.exitCode, 0) << again.err.substr(again.err.size() > 2000 ? again.err.size() - 2000
                                                                                 : 0);
        EXPECT_EQ(savedOrder(data), order);
        if (!order.empty()) {
            std::vector<bool> colored(grid.cellCount(), false);
            for (int i = 0; i < grid.cellCount(); ++i) colored[i] = grid.isWhiteCell(i);
            for (int i : order) colored[i] = true;
            const auto expected = hueworks::ProgressFiles::createTexture(grid, colored);
            engine::Texture2D image;
            ASSERT_TRUE(
                image.loadImage(*FileSystem::readAllBytes(data + "/User1/ProgressArts/Animal/1_1.png")));
            EXPECT_EQ(image.getPixels32(), expected->getPixels32())
                << "the progress image lost painted cells";
        }
        // The start removed what interrupted writes left behind.
        for (const auto& entry : fs::recursive_directory_iterator(data))
            EXPECT_FALSE(FileSystem::isTempName(entry.path().filename().string())) << entry.path();
        lostNothing += !HasFailure();
        atLeast = static_cast<int>(order.size());
    }
    std::printf(
        "killtest: %d kills (seed %u, runs of %d ms): %d before the first tap, %d while painting, %d after "
        "the last; %d restored every saved cell\n",
        kills, seed, runMs, beforeFirstTap, midPainting, afterLastTap, lostNothing);
}

}  // namespace
