// Where the player is in the library: a started tile shows its painted share, and every category's
// tab is reached at every window size by clicks alone (the strip's arrows, then the tab) and by
// sideways swipes on the pages; whatever shows a page, its tab is highlighted and in view.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/library/LibraryHeaderBtn.h"
#include "menu/library/LibraryHeaderLocation.h"
#include "menu/library/TabStripScroller.h"
#include "tests/menu/MenuFixture.h"
#include "tests/support/LayoutSweep.h"

namespace {

using hueworks::PictureHolderBtn;
using hueworks_test::TempFolder;

class LibraryStripTest : public menu_test::MenuTest {
protected:
    void resize(int w, int h) {
        engine::Screen::setSize(w, h);
        engine.get<engine::RenderModule>().setScreenSize(w, h);
        frames(2);
    }
    void openHome() {
        loadMenu();
        loadMenu();
        frames(15);
    }
    static engine::Rect rectOf(engine::GameObject* go) {
        return static_cast<engine::RectTransform*>(go->transform())->worldRect();
    }
    void clickAt(engine::Vector2 p) {
        engine.input().queueMouseDown(0, p);
        frames(1);
        engine.input().queueMouseUp(0, p);
        frames(20);  // the strip's scroll settles
    }
    void click(engine::GameObject* go) {
        const engine::Rect r = rectOf(go);
        clickAt({r.x + r.width / 2, r.y + r.height / 2});
    }
    // A finger across the shown page, by dx pixels, in ten moves.
    void swipe(float dx) {
        const engine::Rect page = rectOf(library()->libraryContentList[library()->shownPage()]->gameObject());
        const engine::Vector2 from{page.x + page.width / 2 - dx / 2, page.y + page.height / 2};
        engine.input().queueMouseDown(0, from);
        frames(1);
        for (int i = 1; i <= 10; ++i) {
            engine.input().queueMouseMove(from + engine::Vector2{dx * static_cast<float>(i) / 10, 0});
            frames(1);
        }
        engine.input().queueMouseUp(0, from + engine::Vector2{dx, 0});
        frames(20);
    }
    static hueworks::TabStripScroller* strip() {
        return engine::findObjectOfType<hueworks::TabStripScroller>();
    }
    static bool inView(const hueworks::LibraryHeaderBtn& tab) {
        const engine::Rect t = rectOf(tab.gameObject()), view = rectOf(strip()->viewport->gameObject());
        return t.xMin() >= view.xMin() - 1 && t.xMax() <= view.xMax() + 1;
    }
    // The page on show, its tab highlighted and whole in the strip's view.
    void expectShown(int page) {
        EXPECT_EQ(library()->shownPage(), page);
        for (auto& tab : library()->buttonList) {
            const bool selected = tab->index == page;
            EXPECT_EQ(tab->text->fontStyle() == engine::FontStyle::Bold, selected) << tab->name();
            if (selected) {
                EXPECT_TRUE(inView(*tab)) << tab->name() << " is out of view";
            }
        }
    }
};

TEST_F(LibraryStripTest, StartedTilesShowTheirShareAndFinishedOnesTheirTag) {
    useOwnAssets();
    // 4 x 2, five cells to paint (cells run from the top row's right; 0, 3 and 5 are white).
    const engine::Color32 w{255, 255, 255, 255}, r{200, 30, 30, 255};
    const std::vector<engine::Color32> px{w, r, r, w, r, r, w, r};
    const auto bytes = engine::PngCodec::encode(4, 2, px.data());
    for (const char* name : {"1_1", "1_2", "1_3", "1_4"})
        TempFolder::write(shipped(std::string("A/") + name + ".png"),
                          std::string(bytes.begin(), bytes.end()));
    setCategories("A,Z");
    loadMenu();
    for (const char* name : {"1_1", "1_2", "1_3"})
        TempFolder::write(user(std::string("ProgressArts/A/") + name + ".png"), png(4, 2, {9, 9, 9, 255}));
    TempFolder::write(user("ProgressArts/A/ColoredData/1_1"), "1\n2\n");
    TempFolder::write(user("ProgressArts/A/ColoredData/1_3"), "1\n2\n4\n6\n7\n");
    TempFolder::write(user("ProgressArts/A/DoneData/PictureDoneData"), "1_3\n");
    loadMenu();
    auto caption = [this](const char* name) {
        engine::GameObject* tag = tile("A", name)->child(PictureHolderBtn::TagChild);
        return tag->activeSelf()
                   ? tag->transform()->getChild(0)->gameObject()->getComponent<engine::Text>()->text()
                   : std::string("<none>");
    };
    auto bar = [this](const char* name) -> float {
        engine::GameObject* b = tile("A", name)->child(PictureHolderBtn::ProgressChild);
        if (!b->activeSelf()) return -1;
        return b->transform()->getChild(0)->gameObject()->getComponent<engine::Image>()->fillAmount();
    };
    EXPECT_EQ(caption("1_1"), "40%");
    EXPECT_FLOAT_EQ(bar("1_1"), 0.4f);
    EXPECT_EQ(caption("1_2"), "Started");  // a progress image without its order file
    EXPECT_EQ(bar("1_2"), -1);
    EXPECT_EQ(caption("1_3"), hueworks::MenuArt::icon(0xE876));  // finished: the tick, no bar
    EXPECT_EQ(bar("1_3"), -1);
    EXPECT_EQ(caption("1_4"), "<none>");
    EXPECT_EQ(bar("1_4"), -1);
    // Painted on: the next home screen counts again.
    TempFolder::write(user("ProgressArts/A/ColoredData/1_1"), "1\n2\n4\n");
    loadMenu();
    EXPECT_EQ(caption("1_1"), "60%");
}

TEST_F(LibraryStripTest, EveryTabIsReachedByClicksAloneAtEveryWindowSize) {
    openHome();
    for (const testing_support::WindowSize& size : testing_support::kLayoutSizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        resize(size.width, size.height);
        const int tabs = static_cast<int>(library()->buttonList.size());
        ASSERT_EQ(tabs, 8);
        // Out to the last tab and back to the first, each by arrows until it shows, then its tab.
        std::vector<int> order;
        for (int k = 0; k < tabs; ++k) order.push_back(k);
        for (int k = tabs - 2; k >= 0; --k) order.push_back(k);
        for (int k : order) {
            hueworks::LibraryHeaderBtn& tab = *library()->buttonList[static_cast<std::size_t>(k)];
            for (int guard = 0; !inView(tab) && guard < 10; ++guard) {
                const bool ahead = rectOf(tab.gameObject()).x > rectOf(strip()->viewport->gameObject()).x;
                engine::GameObject* arrow = (ahead ? strip()->nextButton : strip()->prevButton).get();
                ASSERT_TRUE(arrow->activeInHierarchy()) << "no arrow toward " << tab.name();
                click(arrow);
            }
            click(tab.gameObject());
            expectShown(tab.index);
        }
    }
}

TEST_F(LibraryStripTest, EveryTabIsReachedBySwipesAtEveryWindowSize) {
    openHome();
    for (const testing_support::WindowSize& size : testing_support::kLayoutSizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        resize(size.width, size.height);
        library()->OnHeaderBtnClick(0);
        frames(20);
        const float stroke = 0.4f * static_cast<float>(size.width);
        const auto& tabs = library()->buttonList;
        for (std::size_t k = 1; k < tabs.size(); ++k) {
            swipe(-stroke);  // leftwards: the next category
            expectShown(tabs[k]->index);
        }
        swipe(-stroke);  // past the last: it stays
        expectShown(tabs.back()->index);
        swipe(stroke);
        expectShown(tabs[tabs.size() - 2]->index);
        // A short or mostly vertical stroke scrolls the page and leaves the category.
        swipe(0.02f * static_cast<float>(size.width));
        expectShown(tabs[tabs.size() - 2]->index);
    }
}

TEST_F(LibraryStripTest, ASidewaysWheelTurnsOnePageAGestureAndTheStripFollowsTheDriver) {
    resize(1280, 800);
    openHome();
    const engine::Rect page = rectOf(library()->libraryContentList[0]->gameObject());
    const engine::Vector2 over{page.x + page.width / 2, page.y + page.height / 2};
    engine.input().queueMouseMove(over);
    frames(1);
    for (int i = 0; i < 6; ++i) {  // a trackpad's stream of small steps: one turn
        engine.input().queueScroll({0.4f, 0.05f});
        frames(1);
    }
    frames(30);
    expectShown(1);
    engine.input().queueScroll({-1, 0});
    frames(30);
    expectShown(0);
    engine.input().queueScroll({0, -3});  // the ordinary wheel scrolls the page
    frames(30);
    expectShown(0);
    // Shown by other means (the driver, an import), the last tab comes into view highlighted.
    library()->OnHeaderBtnClick(7);
    frames(20);
    expectShown(7);
    EXPECT_TRUE(strip()->prevButton->activeSelf());
    EXPECT_FALSE(strip()->nextButton->activeSelf());
    EXPECT_TRUE(strip()->fadeStart->activeSelf());
}

}  // namespace
