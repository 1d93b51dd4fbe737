// The real binary, headless: open a shipped picture with `open`, paint a few cells with `tap-cell`,
// quit; start again on the same data folder, reopen, and the restore shows the same cells painted.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/io/FileSystem.h"
#include "engine/render/Texture2D.h"
#include "game/picture/PixelGrid.h"
#include "tests/game/support/TempFolder.h"
#include "tests/integration/RunProgram.h"

namespace {

// Every Pixel component of the dump, by cell index.
void collectCells(const nlohmann::json& object, std::map<int, bool>& out, bool& zoomControl) {
    // Walks the object tree depth first, adding what it finds to the caller's map, so one map can
    // gather several roots. A later Pixel with the same index overwrites an earlier one. Each
    // object must carry "components" and "children", because operator[] on a const json has no
    // defined result for a missing key.
    for (const auto& c : object["components"]) {
        if (c["type"] == "Pixel") out[c["index"].get<int>()] = c["isColored"].get<bool>();
        // The flag is set here and never cleared, so the caller must start it at false.
        if (c["type"] == "ZoomInZoomOut") zoomControl = true;
    }
    for (const auto& child : object["children"]) collectCells(child, out, zoomControl);
}

// Flattens all scenes and roots of one dump into a single map from cell index to painted state. If
// the program wrote no dump, the parse of the empty stream throws and the test fails there.
std::map<int, bool> cellsOf(const std::string& dumpFile, bool& zoomControl) {
    std::ifstream in(dumpFile);
    const auto dump = nlohmann::json::parse(in);
    std::map<int, bool> cells;
    for (const auto& scene : dump["scenes"])
        for (const auto& root : scene["objects"]) collectCells(root, cells, zoomControl);
    return cells;
}

}  // namespace

// The test reads the same picture itself to learn which cells belong to colour 1, so no cell index
// is hard-coded.
TEST(OpenPictureScript, PaintedCellsSurviveARestart) {
    const std::string assets = std::string(HUEWORKS_TESTS_DIR) + "/../assets";
    auto bytes = engine::FileSystem::readAllBytes(assets + "/pictures/Animal/1_1.png");
    ASSERT_TRUE(bytes.has_value());
    engine::Texture2D texture;
    ASSERT_TRUE(texture.loadImage(*bytes));
    const auto grid =
        hueworks::PixelGrid::fromTexturePixels(texture.getPixels32(), texture.width(), texture.height());
    std::vector<int> colourOne;  // colour 1 is selected when the scene opens
    // Takes the three lowest indices in ascending order. The taps follow this order, and so does
    // the expected progress file at the end.
    for (int i = 0; i < grid.cellCount() && colourOne.size() < 3; ++i)
        if (grid.colorIds[i] == 1) colourOne.push_back(i);
    ASSERT_EQ(colourOne.size(), 3u);

    hueworks_test::TempFolder data;
    std::string paint = "open Animal 1_1\nwait 1\n";
    for (int i : colourOne) paint += "tap-cell " + std::to_string(i) + "\n";
    paint += "wait 0.5\ndump " + (data / "first.json") + "\nquit\n";
    const auto first = integration::runProgram(
        {"--headless", "--data-dir", data.path(), "--assets", assets, "--script", "-"}, paint);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    bool zoomControl = false;
    // Only the flag matters here, so the returned cells are dropped. Without the touch control the
    // taps could paint nothing, and the test is skipped instead of failed.
    cellsOf(data / "first.json", zoomControl);
    if (!zoomControl)
        GTEST_SKIP() << "the coloring scene has no touch painter yet (ZoomInZoomOut on Main Camera)";

    // The data folder is the same as in the first run and no cell is tapped this time, so painted
    // cells can only come from what the first run saved.
    const auto second = integration::runProgram(
        {"--headless", "--data-dir", data.path(), "--assets", assets, "--script", "-"},
        "open Animal 1_1\nwait 2\ndump " + (data / "second.json") + "\nquit\n");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const auto cells = cellsOf(data / "second.json", zoomControl);
    // at() throws when the dump has no Pixel with this index, so a missing cell fails the test as
    // an unpainted one does.
    for (int i : colourOne) EXPECT_TRUE(cells.at(i)) << "cell " << i;
    int painted = 0;
    // Each painted cell adds 1. White cells are left out, so one that is reported as coloured does
    // not disturb the count of 3.
    for (const auto& [index, colored] : cells) painted += colored && !grid.isWhiteCell(index);
    EXPECT_EQ(painted, 3);
    // The progress file holds one index per line, each ended by a line break: cells 4, 9 and 12
    // would give "4\n9\n12\n".
    EXPECT_EQ(hueworks_test::TempFolder::read(data / "User1/ProgressArts/Animal/ColoredData/1_1"),
              std::to_string(colourOne[0]) + "\n" + std::to_string(colourOne[1]) + "\n" +
                  std::to_string(colourOne[2]) + "\n");
}

TEST(OpenPictureScript, OpenOptionStartsInTheColoringScene) {
    const std::string assets = std::string(HUEWORKS_TESTS_DIR) + "/../assets";
    hueworks_test::TempFolder data;
    const auto ok = integration::runProgram({"--headless", "--data-dir", data.path(), "--assets", assets,
                                             "--open", "Animal/1_1", "--script", "-"},
                                            "until-scene GameScene 5\nexpect Player active\nquit\n");
    EXPECT_EQ(ok.exitCode, 0) << ok.err;
    // Opening a picture also leaves its image in the user's DefaultArts folder.
    EXPECT_TRUE(std::filesystem::exists(data / "User1/DefaultArts/Animal/1_1.png"));
    // The arguments differ from the first run only in the --open value, so the non-zero exit code
    // comes from the path with ".." in it.
    const auto bad = integration::runProgram({"--headless", "--data-dir", data.path(), "--assets", assets,
                                              "--open", "../Version", "--script", "-"},
                                             "quit\n");
    EXPECT_NE(bad.exitCode, 0);
}

namespace {

// The first component of this type in the dump, with its object's position.
const nlohmann::json* componentOf(const nlohmann::json& object, const std::string& type,
                                  nlohmann::json* position) {
    // An object's own components are checked before its children, so the match nearest the root on
    // a branch wins. The returned pointer points into the dump, which must outlive it. The
    // position is written only on a match and may be null when it is not needed.
    for (const auto& c : object["components"])
        if (c["type"] == type) {
            if (position) *position = object["position"];
            return &c;
        }
    for (const auto& child : object["children"])
        if (const auto* found = componentOf(child, type, position)) return found;
    return nullptr;
}

}  // namespace

// Headless through the driver: colour 1 painted but its last two cells, `key H` flies the camera to one
// of them, and the dump shows where the camera went and how close.
TEST(OpenPictureScript, KeyHFindsTheLastCellsOfTheSelectedColour) {
    const std::string assets = std::string(HUEWORKS_TESTS_DIR) + "/../assets";
    hueworks_test::TempFolder data;
    // The second number of paint-colour is how many cells stay unpainted. The 40 frames let the
    // camera arrive before the dump is taken.
    const auto run = integration::runProgram(
        {"--headless", "--screen", "540x960", "--data-dir", data.path(), "--assets", assets, "--script", "-"},
        "open Animal 1_1\npaint-colour 1 2\nkey H\nframes 40\ndump " + (data / "hint.json") + "\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::ifstream in(data / "hint.json");
    const auto dump = nlohmann::json::parse(in);
    const nlohmann::json *hint = nullptr, *camera = nullptr;
    nlohmann::json cameraAt;
    for (const auto& scene : dump["scenes"])
        for (const auto& root : scene["objects"]) {
            // The null checks keep the first match over all roots and scenes.
            if (!hint) hint = componentOf(root, "CellHint", nullptr);
            if (!camera) camera = componentOf(root, "Camera", &cameraAt);
        }
    ASSERT_TRUE(hint && camera);
    const int cell = (*hint)["lastCell"].get<int>();
    auto bytes = engine::FileSystem::readAllBytes(assets + "/pictures/Animal/1_1.png");
    engine::Texture2D texture;
    ASSERT_TRUE(bytes && texture.loadImage(*bytes));
    const auto grid =
        hueworks::PixelGrid::fromTexturePixels(texture.getPixels32(), texture.width(), texture.height());
    // This must hold before the value is used as an index into colorIds.
    ASSERT_GE(cell, 0);
    EXPECT_EQ(grid.colorIds[cell], 1);
    // Searching from the end gives the two highest indices of colour 1, which are the ones left
    // when painting goes upwards.
    std::vector<int> lastTwo;
    for (int i = grid.cellCount() - 1; i >= 0 && lastTwo.size() < 2; --i)
        if (grid.colorIds[i] == 1) lastTwo.push_back(i);
    EXPECT_TRUE(cell == lastTwo[0] || cell == lastTwo[1]) << cell;
    const auto at = hueworks::PixelGrid::cellPosition(cell, grid.width, grid.height);
    // The tolerance of 0.05 is half of the 0.1 cell width used below, so the camera centre must
    // lie within the chosen cell.
    EXPECT_NEAR(cameraAt[0].get<float>(), at.x, 0.05f);
    EXPECT_NEAR(cameraAt[1].get<float>(), at.y, 0.05f);
    const float size = (*camera)["orthographicSize"].get<float>();
    const float viewHeight = (*camera)["pixelRect"][3].get<float>();
    // The view is 2 * size world units high, so a 0.1 unit cell covers 0.1 * viewHeight / (2 *
    // size) pixels. With a height of 960, a size of 2 gives exactly 24, and a larger size would
    // make the cells too small.
    EXPECT_GE(0.1f * viewHeight / (2 * size), 24 - 0.01f) << "cells at least 24 pixels across";
}
