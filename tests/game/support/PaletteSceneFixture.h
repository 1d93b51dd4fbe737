#pragma once
// The coloring scene on a generated picture of many colours: `writePicture` draws n colours in blocks
// of cells, `open` opens it and lets the restore end; helpers reach the palette and the boosters, paint,
// press keys, click, and tap a cell at its place on the screen.
#include <gtest/gtest.h>

#include "engine/io/FileSystem.h"
#include "engine/render/PngCodec.h"
#include "game/board/Importer.h"
#include "game/board/Pixel.h"
#include "game/boosters/SkillController.h"
#include "game/palette/ColorsBoard.h"
#include "tests/game/support/ColoringSceneFixture.h"

namespace hueworks_test {

class PaletteSceneTest : public ColoringSceneTest {
protected:
    // A 12-wide picture of `colours` colours (channels from 0, 128, 255), `cells` cells each, the rest white.
    void writePicture(int colours, int cells) {
        std::vector<engine::Color32> palette;
        for (int r : {0, 128, 255})
            for (int g : {0, 128, 255})
                for (int b : {0, 128, 255})
                    if (r + g + b < 765)
                        palette.push_back(
                            engine::Color32{std::uint8_t(r), std::uint8_t(g), std::uint8_t(b), 255});
        const int w = 12, h = (colours * cells + w) / w + 1;
        std::vector<engine::Color32> pixels(static_cast<std::size_t>(w * h),
                                            engine::Color32{255, 255, 255, 255});
        for (int i = 0; i < colours * cells; ++i)
            pixels[static_cast<std::size_t>(w + i)] = palette[i / cells];
        engine::FileSystem::createDirectory(user("DefaultArts/Animal"));
        engine::FileSystem::writeAllBytes(user("DefaultArts/Animal/9_9.png"),
                                          engine::PngCodec::encode(w, h, pixels.data()));
    }
    void open() {
        openPicture("Animal", "9_9");
        frames(150);  // a restore replays in 1.8 s at most
    }
    hueworks::ColorsBoard* board() const {
        return engine::GameObject::find("ColorsBoardMask")->getComponent<hueworks::ColorsBoard>();
    }
    hueworks::SkillController* skills() const { return player()->getComponent<hueworks::SkillController>(); }
    void paintColour(int colorID, int count = 1 << 30) {
        for (const auto& ref : player()->importer->listPixel()) {
            hueworks::Pixel* cell = ref.get();
            if (count == 0) break;
            if (!cell || cell->isColored() || cell->colorID != colorID) continue;
            player()->board->paint(*cell);
            --count;
        }
    }
    void press(const std::string& key, bool shift = false) {
        if (shift) engine.input().queueKeyDown("Left Shift");
        engine.input().queueKeyDown(key);
        frames(1);
        engine.input().queueKeyUp(key);
        if (shift) engine.input().queueKeyUp("Left Shift");
        frames(1);
    }
    void click(engine::Vector2 at) {
        engine.input().queueMouseDown(0, at);
        frames(1);
        engine.input().queueMouseUp(0, at);
        frames(2);
    }
    // A tap on an unpainted cell of the colour, at its place on the screen.
    void tapCellOf(int colorID) {
        for (const auto& ref : player()->importer->listPixel())
            if (hueworks::Pixel* cell = ref.get(); cell && !cell->isColored() && cell->colorID == colorID) {
                const auto s = camera()->worldToScreenPoint(cell->transform()->position());
                click({s.x, s.y});
                return;
            }
        FAIL() << "no unpainted cell of colour " << colorID;
    }
};

}  // namespace hueworks_test
