// The achievement pictures below and above the size where only their edges are sampled: the
// background stays clear, the insides are solid and the edges fade, at every size.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "achievements/AchievementArt.h"
#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"

namespace {

// Pixel counts by alpha: clear is 0, solid is 255, and edge is anything between. The three add up
// to the texture's pixel count.
struct Coverage {
    int clear = 0, solid = 0, edge = 0;
};

Coverage coverageOf(const engine::Texture2D& texture) {
    Coverage c;
    for (int y = 0; y < texture.height(); ++y)
        for (int x = 0; x < texture.width(); ++x) {
            // The nested conditional picks the counter itself, so the increment lands on exactly
            // one of the three.
            const auto a = texture.getPixel(x, y).a;
            (a == 0 ? c.clear : a == 255 ? c.solid : c.edge)++;
        }
    return c;
}

TEST(AchievementArt, ClearBackgroundSolidInsidesAndSoftEdgesAtEverySize) {
    engine::Engine engine;
    // The name goes into the failure trace; the function draws the picture at a given side length.
    const struct {
        const char* name;
        std::function<std::shared_ptr<engine::Sprite>(int)> draw;
    } pictures[] = {
        {"lit star", [](int side) { return hueworks::AchievementArt::star(side, true); }},
        {"bomb", [](int side) { return hueworks::AchievementArt::bomb(side); }},
        {"paint bucket", [](int side) { return hueworks::AchievementArt::paintBucket(side); }},
    };
    for (const auto& picture : pictures)
        for (int side : {16, 31, 32, 64, 150}) {
            SCOPED_TRACE(std::string(picture.name) + " at " + std::to_string(side));
            const auto sprite = picture.draw(side);
            // Stops the test here, since the next line dereferences the texture.
            ASSERT_TRUE(sprite && sprite->texture);
            const engine::Texture2D& t = *sprite->texture;
            ASSERT_EQ(t.width(), side);
            EXPECT_EQ(t.getPixel(0, 0).a, 0) << "corner";
            EXPECT_EQ(t.getPixel(side - 1, 0).a, 0) << "corner";
            const Coverage c = coverageOf(t);
            // At side 16 this is 256, so the checks below want more than 25 clear and 25 solid
            // pixels, and between 9 and 127 edge pixels.
            const int all = side * side;
            EXPECT_GT(c.clear, all / 10);
            EXPECT_GT(c.solid, all / 10);
            // The lower bound grows with the side, as an outline does, while the upper one grows
            // with the area and catches a picture that is blurred all over.
            EXPECT_GT(c.edge, side / 2) << "edges are smoothed";
            EXPECT_LT(c.edge, all / 2);
        }
}

}  // namespace
