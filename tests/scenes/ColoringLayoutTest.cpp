// The coloring scene at the window sizes players use: the board framed in the free rectangle, every
// widget clear of it and of each other, live resizes, and every cell and colour within a player's reach.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/io/Screen.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/board/Importer.h"
#include "game/board/Pixel.h"
#include "game/coloring/Player.h"
#include "game/coloring/tutorialControl.h"
#include "game/input/ZoomInZoomOut.h"
#include "game/palette/ColorBtn.h"
#include "game/palette/ColorsBoard.h"
#include "game/storage/PictureOpener.h"
#include "platform/ads/AdOverlayView.h"
#include "scenes/GameScene.h"
#include "sdk/TamberConfig.h"
#include "tests/game/support/ColoringSceneFixture.h"
#include "tests/support/LayoutSweep.h"
#include "tests/support/PaletteReach.h"

using namespace hueworks;
using engine::Rect;
using engine::Vector2;

namespace {

class ColoringLayoutTest : public hueworks_test::ColoringSceneTest {
protected:
    void open() {
        openPicture("Animal", "1_1");
        // The local ad network's bottom banner, shown as it is in the game: the layouts keep its strip.
        ads.showBanner("banner", platform::MediationBannerPosition::BottomCenter);
    }
    platform::AdOverlayView ads{{}};
    engine::Vector3 screenOf(const Pixel& cell) const {
        return camera()->worldToScreenPoint(cell.transform()->position());
    }
    // The board's cells on the screen (each cell 0.1 world units), cut to the camera's viewport.
    Rect boardOnScreen() const {
        Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (const auto& ref : player()->importer->listPixel())
            if (const Pixel* cell = ref.get()) {
                const auto s = screenOf(*cell);
                lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
                hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
            }
        const float half = 0.05f * camera()->pixelsPerUnitY();
        return Rect::minMax({lo.x - half, lo.y - half}, {hi.x + half, hi.y + half});
    }
    engine::LayoutAuditOptions keepBoardClear() const {
        engine::LayoutAuditOptions o;
        o.keepClear = boardOnScreen();
        o.mayCover = {"Congratulation_Text", "hand", "confetti"};  // announcements, the idle hint, confetti
        return o;
    }
};

TEST_F(ColoringLayoutTest, TheOpeningViewFramesTheBoardClearOfEveryWidgetAtEverySize) {
    open();
    std::vector<std::string> framing;
    auto check = [&] {
        const Rect board = boardOnScreen(), view = camera()->pixelRect();
        const float w = static_cast<float>(engine::Screen::width()),
                    h = static_cast<float>(engine::Screen::height());
        const std::string size = std::to_string(int(w)) + "x" + std::to_string(int(h));
        if (w < h && board.width < 0.85f * w)
            framing.push_back(size + ": board " + std::to_string(board.width) + " wide");
        if (w > h && board.height < 0.70f * h)
            framing.push_back(size + ": board " + std::to_string(board.height) + " high");
        if (board.xMin() < view.xMin() - 1 || board.xMax() > view.xMax() + 1 ||
            board.yMin() < view.yMin() - 1 || board.yMax() > view.yMax() + 1)
            framing.push_back(size + ": the board leaves the free rectangle");
        return keepBoardClear();
    };
    const auto problems = testing_support::sweepLayout(engine, check);
    EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
    EXPECT_TRUE(framing.empty()) << testing::PrintToString(framing);
}

TEST_F(ColoringLayoutTest, TheHelpTheFreeBoosterOfferAndTheEndScreenFitAtEverySize) {
    open();
    auto* help = engine::GameObject::findIn("tutorialPopup", false);
    help->getComponent<tutorialControl>()->openHelp();
    auto problems = testing_support::sweepLayout(engine);
    help->getComponent<tutorialControl>()->closeHelp();

    player()->colorAll();  // the finish: the time-lapse, the picture moving up, then the end screen
    frames(200);
    ASSERT_TRUE(engine::GameObject::findIn("GameEndCanvas", false)->activeInHierarchy());
    ASSERT_NE(engine::GameObject::find("AdBannerBottom"), nullptr);  // the strip the buttons stay out of
    auto* offer = engine::GameObject::findIn("FreeToolCanvas", false);
    offer->setActive(true);
    for (const auto& p : testing_support::sweepLayout(engine)) problems.push_back("offer " + p);
    offer->setActive(false);
    for (const auto& p : testing_support::sweepLayout(engine, [this] { return keepBoardClear(); }))
        problems.push_back("end " + p);
    EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
    // The finished picture sits inside the end screen's picture area.
    const Rect board = boardOnScreen();
    const Rect area =
        static_cast<engine::RectTransform*>(engine::GameObject::find("EndBoardArea")->transform())
            ->worldRect();
    EXPECT_GE(board.yMin(), area.yMin() - 1);
    EXPECT_LE(board.yMax(), area.yMax() + 1);
    EXPECT_GT(board.height, 0.8f * std::min(area.height, area.width));
}

// The desktop edition shows no banner: on the playing and the end screen the board's free rectangle
// takes the banner's strip at every size, and every widget still keeps clear of the board.
TEST_F(ColoringLayoutTest, WithoutBannersTheBoardTakesTheBannersStripAtEverySize) {
    // The free booster offer would cover the end screen's area at random; this measure never draws it.
    Tamber::RemoteConfig remote = Tamber::RemoteConfig::CONFIG();
    remote.percentShowClaimTool = -1;
    Tamber::RemoteConfig::setCONFIG(remote);
    auto areaHeights = [&](bool freeAds, bool finished) {
        Tamber::TamberConfig config = Tamber::TamberConfig::CONFIG();
        config.freeAds = freeAds;
        Tamber::TamberConfig::setCONFIG(config);
        leave();
        resize(540, 960);
        openPicture("Animal", "1_1");
        if (finished) {
            player()->colorAll();
            frames(200);
        }
        const char* area = finished ? "EndBoardArea" : "BoardArea";
        std::vector<float> heights;
        // The layout's part: no widget over the free rectangle (the camera frames the board inside it).
        const auto problems = testing_support::sweepLayout(engine, [&] {
            auto* rect = static_cast<engine::RectTransform*>(engine::GameObject::find(area)->transform());
            heights.push_back(rect->size().y);
            engine::LayoutAuditOptions o = keepBoardClear();
            o.keepClear = rect->worldRect();
            return o;
        });
        EXPECT_TRUE(problems.empty()) << area << " free ads " << freeAds << testing::PrintToString(problems);
        return heights;
    };
    for (bool finished : {false, true}) {
        const std::vector<float> phone = areaHeights(false, finished), desktop = areaHeights(true, finished);
        ASSERT_EQ(phone.size(), desktop.size());
        for (std::size_t i = 0; i < phone.size(); ++i)
            EXPECT_NEAR(desktop[i] - phone[i], platform::AdOverlayView::kBannerHeight, 0.5f)
                << (finished ? "end screen, " : "playing, ") << testing_support::kLayoutSizes[i].width << "x"
                << testing_support::kLayoutSizes[i].height;
    }
}

TEST_F(ColoringLayoutTest, ALiveResizeKeepsTheViewCentreAndItsZoomRelativeToTheBoard) {
    open();
    auto* zoom = engine::GameObject::find("Main Camera")->getComponent<ZoomInZoomOut>();
    const float opening = zoom->maxCameraSize;
    camera()->setOrthographicSize(opening * 0.4f);
    camera()->transform()->setPosition({0.6f, -0.4f, -10});
    frames(1);
    for (auto [w, h] : {std::pair{1280, 800}, {1920, 1080}, {540, 960}}) {
        resize(w, h);
        frames(1);
        EXPECT_NEAR(camera()->orthographicSize() / zoom->maxCameraSize, 0.4f, 1e-4f) << w << "x" << h;
        EXPECT_NEAR(camera()->transform()->position().x, 0.6f, 1e-4f) << w << "x" << h;
        EXPECT_NEAR(camera()->transform()->position().y, -0.4f, 1e-4f) << w << "x" << h;
    }
    EXPECT_NEAR(zoom->maxCameraSize, opening, 1e-4f);  // back in the first window, the same opening view
    // The closest zoom keeps its share of the opening view as well (0.5 of twice the veil's width).
    EXPECT_NEAR(zoom->minSize() / zoom->maxCameraSize, 0.5f / (0.1f * 32 - 0.1f) / 2, 1e-4f);
}

// The idle hint's hand points at the bomb button, drawn over it, and stays on it through a live resize
// (it stayed where the button had been, a stray square over the tools).
TEST_F(ColoringLayoutTest, TheIdleHintHandStaysOnTheBombThroughAResize) {
    resize(1920, 1080);
    open();
    player()->noActionTime = 1000;
    frames(1);
    engine::GameObject* hand = player()->hand.get();
    ASSERT_TRUE(hand->activeSelf());
    auto* bomb = static_cast<engine::RectTransform*>(engine::GameObject::find("bombBtn")->transform());
    EXPECT_GT(hand->transform()->siblingIndex(), bomb->siblingIndex());  // drawn after it
    for (auto [w, h] : {std::pair{1280, 800}, {540, 960}}) {
        resize(w, h);
        frames(2);
        const Vector2 at{hand->transform()->position().x, hand->transform()->position().y};
        EXPECT_TRUE(bomb->worldRect().contains(at)) << w << "x" << h;
    }
}

// Zoomed in, cells reach beyond the free rectangle, where they are cut from view: a tap on the cut part
// of a cell on the edge (in the gap above the tools) paints nothing, a tap on its shown part paints.
TEST_F(ColoringLayoutTest, ATapOffTheBoardsRectanglePaintsNoHiddenCell) {
    open();
    frames(30);
    camera()->setOrthographicSize(camera()->orthographicSize() * 0.3f);
    // A third of a cell off the board's middle (a grid line there), so a row of cells straddles the
    // rectangle's lower edge.
    camera()->transform()->setPosition(camera()->transform()->position() + engine::Vector3{0, 0.033f, 0});
    frames(1);
    const Rect view = camera()->pixelRect();
    auto cellAt = [&](Vector2 s) -> Pixel* {
        const auto world = camera()->screenToWorldPoint({s.x, s.y, 0});
        auto* hit = engine::Physics2D::overlapPoint({world.x, world.y}, engine::LayerMask::kEverything);
        return hit ? hit->gameObject()->getComponent<Pixel>() : nullptr;
    };
    auto tap = [&](Vector2 s) {
        engine.input().queueMouseDown(0, s);
        frames(1);
        engine.input().queueMouseUp(0, s);
        frames(2);
    };
    bool tried = false;
    for (float x = view.xMin() + 5; x < view.xMax() && !tried; x += 3) {
        const Vector2 off{x, view.yMin() - 2}, in{x, view.yMin() + 4};
        Pixel* hidden = cellAt(off);
        Pixel* shown = cellAt(in);
        if (!hidden || hidden != shown || hidden->isColored() ||
            !engine::EventSystem::current().raycastAll(off).empty())
            continue;
        tried = true;
        player()->board->select(hidden->colorID);
        tap(off);
        EXPECT_FALSE(hidden->isColored());
        tap(in);
        EXPECT_TRUE(shown->isColored());
    }
    EXPECT_TRUE(tried) << "no unpainted cell across the rectangle's lower edge";
}

// A full-screen ad takes every press: a tap on it never paints the cell beneath, as it once did.
TEST_F(ColoringLayoutTest, ATapOnAFullScreenAdPaintsNothingBeneathIt) {
    open();
    frames(30);
    Pixel* target = nullptr;
    for (const auto& ref : player()->importer->listPixel())
        if (Pixel* c = ref.get(); c && !c->isColored() && c->colorID == player()->selectedColorID())
            target = c;
    ASSERT_NE(target, nullptr);
    const auto s = screenOf(*target);
    auto tap = [&] {
        engine.input().queueMouseDown(0, {s.x, s.y});
        frames(1);
        engine.input().queueMouseUp(0, {s.x, s.y});
        frames(2);
    };
    ads.showFullScreen(platform::LocalAdKind::Interstitial);
    frames(1);
    tap();
    EXPECT_FALSE(target->isColored());
    ads.hideFullScreen();
    frames(1);
    tap();
    EXPECT_TRUE(target->isColored());
}

// A tap reaches a cell when nothing of the UI is over its centre and the camera's ray finds it there; a
// colour is reached through its swatch as a player sees it (inside the palette's mask, a click at its
// centre), never by moving the bar from code, which once laid the landscape grid out beside its mask.
TEST_F(ColoringLayoutTest, EveryCellAndEveryColourIsWithinReachInThePhoneAndDesktopWindows) {
    for (auto [w, h] : {std::pair{540, 960}, {1280, 800}}) {
        resize(w, h);
        open();
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        int unreachable = 0;
        for (const auto& ref : player()->importer->listPixel()) {
            const Pixel* cell = ref.get();
            const auto s = screenOf(*cell);
            const auto world = camera()->screenToWorldPoint(s);
            const auto* hit =
                engine::Physics2D::overlapPoint({world.x, world.y}, engine::LayerMask::kEverything);
            if (!engine::EventSystem::current().raycastAll({s.x, s.y}).empty() || !hit ||
                hit->gameObject() != cell->gameObject() || !camera()->pixelRect().contains({s.x, s.y}))
                ++unreachable;
        }
        EXPECT_EQ(unreachable, 0) << size;

        // Every colour as a player reaches it: seen inside the palette's area, a press at its centre.
        EXPECT_GE(testing_support::swatchesSeen(), 7)
            << size << ": the opening palette shows too few colours";
        const auto problems = testing_support::pickEveryColour(engine, size);
        EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
        engine.scenes().loadSceneNow("GameMenu");
        frames(1);
    }
}

}  // namespace
