// The coloring scene's board as a player opens it: the greyscale preview over the smallest and the
// largest shipped pictures at every window size, and a zoom that ends where it began.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Scene.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/PngCodec.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/board/Importer.h"
#include "game/coloring/Player.h"
#include "game/input/ZoomInZoomOut.h"
#include "game/look/GridTexture.h"
#include "game/storage/PictureOpener.h"
#include "game/theme/BoardLook.h"
#include "scenes/GameScene.h"
#include "tests/game/support/ColoringSceneFixture.h"
#include "tests/support/LayoutSweep.h"

using namespace hueworks;

namespace {

struct Shipped {
    std::string category, name;
    int width = 0, height = 0;
};

// Every shipped picture with its size, read from the PNG headers.
std::vector<Shipped> shippedPictures() {
    std::vector<Shipped> out;
    const std::string root = engine::Resources::root() + "/pictures";
    for (const std::string& category : engine::FileSystem::listDirectories(root))
        for (const std::string& file : engine::FileSystem::listFiles(root + "/" + category)) {
            if (!file.ends_with(".png")) continue;
            const auto bytes = engine::FileSystem::readAllBytes(root + "/" + category + "/" + file);
            const auto size = bytes ? engine::PngCodec::readSize(*bytes) : std::nullopt;
            if (size) out.push_back({category, file.substr(0, file.size() - 4), size->width, size->height});
        }
    return out;
}

class BoardViewTest : public hueworks_test::ColoringSceneTest {
protected:
    static engine::Rect rectOf(const char* name) {
        return static_cast<engine::RectTransform*>(engine::GameObject::find(name)->transform())->worldRect();
    }
    // The preview's quad in this frame's world, or null.
    const engine::DrawQuad* previewQuad(engine::DrawList& list) const {
        engine::RenderModule::current().buildWorldFrame(list);
        for (const auto& item : list.items())
            if (const auto* q = std::get_if<engine::DrawQuad>(&item))
                if (q->texture && q->texture->name == "BoardPreview") return q;
        return nullptr;
    }
};

TEST_F(BoardViewTest, TheSmallestAndLargestPicturesOpenOnTheirPreviewAtEveryWindowSize) {
    auto pictures = shippedPictures();
    ASSERT_GT(pictures.size(), 10u);
    auto area = [](const Shipped& p) { return p.width * p.height; };
    std::sort(pictures.begin(), pictures.end(), [&](auto& a, auto& b) { return area(a) < area(b); });
    for (const Shipped& picture : {pictures.front(), pictures.back()}) {
        openPicture(picture.category, picture.name);
        // Zoomed out, the grid's texture stands in for the cells and the preview (GridTextureTest
        // checks that it looks the same); here the preview draws itself.
        player()->pictureObj->getComponent<GridTexture>()->setEnabled(false);
        const std::string id = picture.category + "/" + picture.name;
        ASSERT_EQ(player()->importer->grid().width, picture.width) << id;
        const engine::Rect board = PixelGrid::boardRect(picture.width, picture.height);
        std::vector<std::string> problems;
        testing_support::sweepLayout(engine, [&] {
            const std::string at = id + " at " + std::to_string(engine::Screen::width()) + "x" +
                                   std::to_string(engine::Screen::height());
            engine::DrawList list;
            const engine::DrawQuad* preview = previewQuad(list);
            if (!preview) {
                problems.push_back(at + ": no preview drawn");
                return engine::LayoutAuditOptions{};
            }
            if (preview->color.a < BoardLook::kVeilMinAlpha - 1e-4f ||
                preview->color.a > BoardLook::kVeilMaxAlpha + 1e-4f)
                problems.push_back(at + ": preview opacity " + std::to_string(preview->color.a));
            // It covers the board's cells exactly.
            const engine::Vector3 lo = camera()->worldToScreenPoint({board.xMin(), board.yMin(), 0});
            const engine::Vector3 hi = camera()->worldToScreenPoint({board.xMax(), board.yMax(), 0});
            if (std::abs(preview->corners[0].x - lo.x) > 0.5f ||
                std::abs(preview->corners[2].y - hi.y) > 0.5f)
                problems.push_back(at + ": the preview is off the cells");
            return engine::LayoutAuditOptions{};
        });
        EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
        leave();
        resize(540, 960);
    }
}

// Zoomed in at the middle of the view, the world is cut to the board's rectangle; fully out again, the
// camera is back at the board's middle: the pan limits follow every size change, so a zoom out never pins it
// to an edge.
TEST_F(BoardViewTest, ZoomedInTheWorldStaysInItsRectangleAndAFullZoomOutRecentres) {
    for (auto [w, h] : {std::pair{540, 960}, {1280, 800}, {1920, 1080}}) {
        resize(w, h);
        openPicture("Alphabet", "1_26");
        const engine::Rect view = camera()->pixelRect();
        const engine::Vector2 middle = view.center();
        engine.input().queueMouseMove(middle);
        frames(1);
        for (int notch = 0; notch < 8; ++notch) {
            engine.input().queueScroll({0, 1});
            frames(1);
        }
        auto* zoom = engine::GameObject::find("Main Camera")->getComponent<ZoomInZoomOut>();
        ASSERT_LT(camera()->orthographicSize(), 0.2f * zoom->maxCameraSize);
        // Zoomed in, cells reach past the board's rectangle: the world is cut to it, clear of the top
        // bar's buttons and the palette.
        engine::DrawList world;
        engine::RenderModule::current().buildWorldFrame(world);
        ASSERT_GT(world.size(), 100u);
        const engine::Rect free = rectOf("BoardArea");
        for (const auto& item : world.items()) {
            const auto& clip = std::visit([](const auto& i) { return i.clip; }, item);
            ASSERT_TRUE(clip.has_value());
            EXPECT_TRUE(clip->xMin() >= free.xMin() - 0.5f && clip->xMax() <= free.xMax() + 0.5f &&
                        clip->yMin() >= free.yMin() - 0.5f && clip->yMax() <= free.yMax() + 0.5f);
        }
        for (const char* widget : {"backBtn", "helpBtn", "PaletteArea", "bombBtn"})
            EXPECT_FALSE(free.overlaps(rectOf(widget))) << widget << " at " << w << "x" << h;
        engine.input().queueScroll({0, -50});
        frames(2);
        EXPECT_NEAR(camera()->orthographicSize(), zoom->maxCameraSize, 1e-4f) << w << "x" << h;
        EXPECT_NEAR(camera()->transform()->position().x, player()->cameraHome().x, 1e-4f) << w << "x" << h;
        EXPECT_NEAR(camera()->transform()->position().y, player()->cameraHome().y, 1e-4f) << w << "x" << h;
        leave();
    }
}

}  // namespace
