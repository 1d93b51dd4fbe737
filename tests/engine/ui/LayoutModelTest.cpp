// The layout model: design units scaled per window, layout functions re-run on a resize in the same
// frame, width-limited cards, texts that shrink into their box, and the layout audit.
#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutAudit.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

struct ScaleCase {
    int w, h;
    float scale;
    Vector2 units;
};

class LayoutModel : public testing_support::UiTest {
protected:
    void resize(int w, int h) {
        RenderModule::current().setScreenSize(w, h);
        frames(1);
    }
};

TEST_F(LayoutModel, OneScalePerWindowFitsTheTurnedDesignAndIsCapped) {
    const ScaleCase cases[] = {
        {540, 960, 0.5f, {1080, 1920}},     {360, 640, 1 / 3.f, {1080, 1920}},
        {1080, 1920, 1, {1080, 1920}},      {800, 1280, 2 / 3.f, {1200, 1920}},
        {1280, 800, 2 / 3.f, {1920, 1200}}, {1920, 1080, 1, {1920, 1080}},
        {2560, 1080, 1, {2560, 1080}},      {3840, 2160, 1.25f, {3072, 1728}},
        {540, 1260, 0.5f, {1080, 2520}},  // 9:21
    };
    Canvas* design = Ui::canvas("Design");
    for (const ScaleCase& c : cases) {
        resize(c.w, c.h);
        EXPECT_NEAR(design->scaleFactor(), c.scale, 1e-4f) << c.w << "x" << c.h;
        EXPECT_NEAR(Ui::size(design).x, c.units.x, 0.5f) << c.w << "x" << c.h;
        EXPECT_NEAR(Ui::size(design).y, c.units.y, 0.5f) << c.w << "x" << c.h;
        EXPECT_EQ(Ui::landscape(design), c.w > c.h);
    }
    // Body text of 28 units is 14 pixels in the default window.
    resize(540, 960);
    RectTransform* body = Ui::rect("body", design->transform(), {600, 60});
    auto* text = body->gameObject()->addComponent<Text>();
    text->setText("Pick a colour");
    text->setFontSize(28);
    EXPECT_FLOAT_EQ(text->shownPixelSize(), 14);
}

// Records, in its update, where the laid-out widget was: the layout must already be the new one.
class SeesLayout : public Behaviour {
public:
    RectTransform* watched = nullptr;
    std::vector<Rect> seen;

protected:
    void update() override { seen.push_back(watched->worldRect()); }
};

TEST_F(LayoutModel, LayoutFunctionsRunAgainInTheFrameOfASizeChangeOnly) {
    resize(540, 960);
    Canvas* design = Ui::canvas("Design");
    RectTransform* panel = Ui::rect("panel", design->transform(), {300, 300});
    int runs = 0;
    Ui::onLayout(design, [&](Vector2 size) {
        ++runs;
        // Portrait: along the bottom; landscape: down the right side.
        if (size.x > size.y)
            Ui::anchor(panel, {1, 0.5f}, {1, 0.5f}, {0, 0}, {300, size.y});
        else
            Ui::anchor(panel, {0.5f, 0}, {0.5f, 0}, {0, 0}, {size.x, 300});
    });
    EXPECT_EQ(runs, 1);
    auto* watcher = GameObject::create("watcher")->addComponent<SeesLayout>();
    watcher->watched = panel;
    frames(1);
    EXPECT_EQ(watcher->seen.back(), (Rect{0, 0, 540, 150}));

    resize(1280, 800);  // one frame: the update of that frame already sees the side column
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(watcher->seen.back(), (Rect{1080, 0, 200, 800}));

    resize(1920, 1200);  // same shape in design units: nothing to redo, only the scale changes
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(watcher->seen.back(), (Rect{1620, 0, 300, 1200}));
}

TEST_F(LayoutModel, CardsStayCentredAndNoWiderThanTheirLimit) {
    resize(540, 960);
    Canvas* design = Ui::canvas("Design");
    RectTransform* card = Ui::rect("card", design->transform(), {0, 700});
    Ui::limitWidth(card, 1200, 40);
    EXPECT_FLOAT_EQ(card->size().x, 1000);  // 1080 units less the margins
    resize(1280, 800);
    EXPECT_FLOAT_EQ(card->size().x, 1200);
    EXPECT_FLOAT_EQ(card->worldRect().center().x, 640);
    EXPECT_FLOAT_EQ(card->size().y, 700);
    resize(540, 960);
    EXPECT_FLOAT_EQ(card->size().x, 1000);
}

TEST_F(LayoutModel, TextsShrinkIntoTheirBoxButNotBelowHalfSize) {
    RectTransform* r = box("label", root(), 0, 0, 200, 40);
    auto* text = r->gameObject()->addComponent<Text>();
    text->setWrap(false);
    text->setFontSize(30);
    text->setText("short");
    EXPECT_FLOAT_EQ(text->shownPixelSize(), 30);
    text->setText("a caption far too long");  // 22 characters of 15 px at full size: 330 px
    const float fitted = text->shownPixelSize();
    EXPECT_LT(fitted, 30);
    EXPECT_LE(text->shownPixelExtent().x, 200.5f);
    EXPECT_GT(text->shownPixelExtent().x, 190);  // the largest size that fits, not any
    DrawList drawn;
    RenderModule::current().buildFrame(drawn);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_FLOAT_EQ(std::get<DrawText>(drawn.items()[0]).fontSize, fitted);

    text->setText(std::string(100, 'x'));
    EXPECT_FLOAT_EQ(text->shownPixelSize(), 15);
    text->setShrinkToFit(false);
    EXPECT_FLOAT_EQ(text->shownPixelSize(), 30);
}

TEST_F(LayoutModel, AuditReportsWidgetsOutsideOverlappingOverflowingAndOverTheKeptRect) {
    button("inside", 10, 10, 100, 100, nullptr);
    button("overlapping", 60, 60, 100, 100, nullptr);
    button("offscreen", 760, 10, 100, 100, nullptr);
    auto* parent = button("parent", 300, 300, 200, 200, nullptr);
    button("child", 20, 20, 50, 50, nullptr, parent->transform());  // inside its parent: fine
    auto* label = box("label", root(), 300, 100, 40, 20)->gameObject()->addComponent<Text>();
    label->setText("much too long for this");
    label->setShrinkToFit(false);
    box("panel", root(), 550, 300, 100, 100)->gameObject()->addComponent<Image>();
    frames(1);

    LayoutAuditOptions options;
    options.keepClear = Rect{520, 250, 200, 200};
    auto problems = LayoutAudit::check(options);
    auto mentions = [&](const std::string& a, const std::string& what) {
        return std::count_if(problems.begin(), problems.end(), [&](const std::string& p) {
            return p.find(a) != std::string::npos && p.find(what) != std::string::npos;
        });
    };
    EXPECT_EQ(mentions("'Canvas/inside'", "overlaps 'Canvas/overlapping'"), 1);
    EXPECT_EQ(mentions("'Canvas/offscreen'", "leaves the window"), 1);
    EXPECT_EQ(mentions("'Canvas/label'", "needs"), 1);
    EXPECT_EQ(mentions("'Canvas/panel'", "covers the kept-clear"), 1);
    EXPECT_EQ(mentions("child", ""), 0);
    EXPECT_EQ(problems.size(), 4u) << testing::PrintToString(problems);
    options.mayCover = {"panel"};
    EXPECT_EQ(LayoutAudit::check(options).size(), 3u);

    // A strip on a higher canvas over a button's centre takes its presses (a banner over Close).
    Canvas* strip = Ui::pixelCanvas("Strip", 5);
    box("banner", strip->transform(), 300, 370, 300, 60)->gameObject()->addComponent<Image>();
    frames(1);
    problems = LayoutAudit::check(options);
    EXPECT_EQ(mentions("'Canvas/parent'", "is under 'Strip/banner'"), 1) << testing::PrintToString(problems);
    strip->gameObject()->setActive(false);

    // A modal's full-window dim above them puts them out of reach: only the popup is checked.
    Canvas* popup = Ui::pixelCanvas("Popup", 10);
    Ui::rect("dim", popup->transform(), {4000, 4000})->gameObject()->addComponent<Image>();
    button("ok", 350, 250, 100, 60, nullptr, popup->transform());
    frames(1);
    EXPECT_TRUE(LayoutAudit::check().empty()) << testing::PrintToString(LayoutAudit::check());
}

}  // namespace
