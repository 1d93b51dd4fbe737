/*
 * Checks how long sprites drawn in code live. A table pairs a label with a maker function, and the
 * test runs each maker twice inside a block that holds its own engine. Both calls must return the
 * same sprite, and after the block weak pointers must find the sprite and its texture gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "achievements/AchievementArt.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/Pixel.h"
#include "game/endscreen/CellShapes.h"
#include "menu/kit/MenuArt.h"

namespace {

using Make = std::function<std::shared_ptr<engine::Sprite>()>;

// Takes the sprite out of a cell template, which is destroyed before returning; the shared pointer
// copied beforehand keeps the sprite alive for the caller. Called only while the test's engine
// exists.
std::shared_ptr<engine::Sprite> pixelSquare() {
    auto* cell = hueworks::Pixel::buildTemplate(nullptr);
    auto* square = cell->transform()->find("Square")->gameObject();
    auto sprite = square->getComponent<engine::SpriteRenderer>()->sprite();
    engine::Object::destroyImmediate(cell);
    return sprite;
}

// Every sprite drawn in code is kept by the engine that drew it: reused while it runs, gone with it,
// and never handed to the next engine of the process (whose renderer never saw it).
TEST(DrawnArt, EachEngineDrawsItsOwnAndLetsThemGoWhenItEnds) {
    const engine::Color32 ink{40, 80, 120, 255};
    const struct {
        const char* name;
        Make make;
    } cases[] = {
        {"rounded rect", [&] { return engine::ShapeSprites::roundedRect(60, 30, 8, ink); }},
        {"disc", [&] { return engine::ShapeSprites::disc(24, ink); }},
        {"ring", [&] { return engine::ShapeSprites::ring(24, 3, ink); }},
        {"shadow", [&] { return engine::ShapeSprites::softRoundedRect(40, 20, 6, 4, ink); }},
        {"card", [] { return engine::ShapeSprites::card(40, 40, 8, 6, 3); }},
        {"corner cover", [&] { return hueworks::MenuArt::cornerCover(12, ink, 2); }},
        {"star", [] { return hueworks::AchievementArt::star(32, true); }},
        {"bomb", [] { return hueworks::AchievementArt::bomb(32); }},
        {"paint bucket", [] { return hueworks::AchievementArt::paintBucket(32); }},
        {"cell shape", [] { return hueworks::CellShapes::sprite(hueworks::CellShape::Heart); }},
        {"cell square", pixelSquare},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Weak pointers outside the block can watch the sprite and texture without keeping them
        // alive.
        std::weak_ptr<engine::Sprite> first;
        std::weak_ptr<engine::Texture2D> firstTexture;
        {
            engine::Engine engine;
            // Declared after the engine and so released before it; a sprite that outlives the
            // block must have another owner.
            auto sprite = c.make();
            ASSERT_TRUE(sprite && sprite->texture);
            EXPECT_EQ(c.make(), sprite);
            first = sprite;
            firstTexture = sprite->texture;
        }
        EXPECT_TRUE(first.expired());
        EXPECT_TRUE(firstTexture.expired());
    }
}

}  // namespace
