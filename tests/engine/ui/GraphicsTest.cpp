/*
 * These tests check what the UI hands to the renderer, without drawing any pixels. Widgets are set
 * up through the fixture, a frame's draw list is built, and the quads and text runs in it are
 * compared with expected corners, colours and boxes. Rich text parsing is tested on its own,
 * without a canvas. The last test instead lets tweens run for a few frames and reads the widget's
 * properties back.
 */
#include <variant>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class UiDrawing : public testing_support::UiTest {
protected:
    // The list is returned by value. Callers must keep it in a named variable while they hold
    // references to its items.
    DrawList frame() {
        DrawList list;
        RenderModule::current().buildFrame(list);
        return list;
    }
};

TEST(RichText, BoldAndColourTagsSplitTheText) {
    auto spans = RichText::parse("Hi <b>bold</b> <color=#FF000080>red <b>both</b></color>!");
    // The sixth span is easy to miss: the single space between the two tagged parts is a plain
    // span of its own, at index 2.
    ASSERT_EQ(spans.size(), 6u);
    EXPECT_EQ(spans[0], (TextSpan{"Hi ", false, std::nullopt}));
    EXPECT_EQ(spans[1], (TextSpan{"bold", true, std::nullopt}));
    EXPECT_EQ(spans[3].text, "red ");
    ASSERT_TRUE(spans[3].color.has_value());
    // The last two hex digits are the alpha: 80 is 128 of 255, about 0.502.
    EXPECT_NEAR(spans[3].color->a, 128 / 255.f, 1e-6f);
    // Nested tags add up, so this piece is bold and keeps the colour of the tag around it.
    EXPECT_TRUE(spans[4].bold && spans[4].color);
    EXPECT_EQ(spans[5], (TextSpan{"!", false, std::nullopt}));
    // Unknown or broken tags stay as written; a stray closing tag goes.
    EXPECT_EQ(RichText::strip("a<i>b</i> <color=#XYZ>c</b> d<b"), "a<i>b</i> <color=#XYZ>c d<b");
    EXPECT_EQ(RichText::parseColor("red"), Color::red());
}

TEST_F(UiDrawing, ImagesDrawInHierarchyOrderWithFillAndTint) {
    auto tex = std::make_shared<Texture2D>(4, 2);
    RectTransform* a = box("A", root(), 10, 20, 100, 50);
    auto* img = a->gameObject()->addComponent<Image>();
    img->setSprite(Sprite::create(tex));
    img->setType(ImageType::Filled);
    img->setFillAmount(0.25f);
    img->setColor({1, 0, 0, 1});
    img->setTint({0.5f, 0.5f, 0.5f, 1});
    RectTransform* b = box("B", root(), 0, 0, 10, 10);
    // B has no sprite and so no proportions to keep, but it must still produce a quad.
    b->gameObject()->addComponent<Image>()->setPreserveAspect(true);
    DrawList list = frame();
    ASSERT_EQ(list.size(), 2u);
    const auto& q = std::get<DrawQuad>(list.items()[0]);
    EXPECT_EQ(q.corners[0], (Vector2{10, 20}));
    // Corner 0 is the bottom left and corner 2 the top right. A quarter of the 100 width is 25, so
    // the right edge is at 10 + 25 = 35, at full height.
    EXPECT_EQ(q.corners[2], (Vector2{35, 70}));
    // The texture area is cut by the same quarter, so the picture is cropped and not squeezed.
    EXPECT_EQ(q.uv, (Rect{0, 0, 0.25f, 1}));
    // Colour and tint are multiplied per channel: red 1 × 0.5 gives 0.5, and green and blue stay
    // 0.
    EXPECT_EQ(q.color, (Color{0.5f, 0, 0, 1}));
    EXPECT_EQ(q.texture, tex);

    // A sprite twice as wide as tall fits a square rect without stretching, placed by the pivot
    // (bottom-left).
    img->setType(ImageType::Simple);
    a->setSizeDelta({100, 100});
    img->setPreserveAspect(true);
    DrawList again = frame();
    const auto& fitted = std::get<DrawQuad>(again.items()[0]);
    EXPECT_EQ(fitted.corners[0], (Vector2{10, 20}));
    // The 4x2 texture at a width of 100 needs a height of 50, so the top is at 20 + 50 = 70 and
    // the spare 50 is left above.
    EXPECT_EQ(fitted.corners[2], (Vector2{110, 70}));

    canvas->setEnabled(false);
    EXPECT_TRUE(frame().empty());
}

TEST_F(UiDrawing, TextRunsCarryStyleAndRichPiecesSitSideBySide) {
    RectTransform* rt = box("Label", root(), 0, 0, 400, 40);
    auto* text = rt->gameObject()->addComponent<Text>();
    text->setText("Level 3");
    text->setFontSize(20);
    text->setFontStyle(FontStyle::Bold);
    text->setAlignment(TextAnchor::MiddleCenter);
    DrawList one = frame();
    ASSERT_EQ(one.size(), 1u);
    const auto& run = std::get<DrawText>(one.items()[0]);
    EXPECT_EQ(run.text, "Level 3");
    EXPECT_TRUE(run.bold);
    // Unstyled text stays one run that gets the label's full rectangle, whereas the rich pieces
    // below have boxes of their own.
    EXPECT_EQ(run.box, (Rect{0, 0, 400, 40}));

    text->setFontStyle(FontStyle::Normal);
    text->setText("ab<color=red>cd</color>");
    DrawList styled = frame();
    ASSERT_EQ(styled.size(), 2u);
    const auto& first = std::get<DrawText>(styled.items()[0]);
    const auto& second = std::get<DrawText>(styled.items()[1]);
    EXPECT_EQ(second.text, "cd");
    EXPECT_EQ(second.color, Color::red());
    EXPECT_FLOAT_EQ(second.box.x, first.box.xMax());
    // The first box's x cancels out on the left, leaving the right edge of the second piece. It
    // must lie half the combined width past 200, the middle of the label. With pieces 60 wide
    // together, they would run from 170 to 230.
    EXPECT_FLOAT_EQ(first.box.x + second.box.xMax() - first.box.x,
                    200 + (second.box.xMax() - first.box.x) / 2);
}

TEST_F(UiDrawing, GraphicsFadeAndAnchoredTweensWork) {
    RectTransform* rt = box("Panel", root(), 0, 0, 100, 100);
    auto* img = rt->gameObject()->addComponent<Image>();
    img->setColor({0.2f, 0.4f, 0.6f, 1});
    Tweens::fade(img, 0, 1).setEase(Ease::Linear);
    Tweens::anchorPos(rt, {100, 50}, 1).setEase(Ease::Linear);
    Tweens::sizeDelta(rt, {200, 200}, 1, true).setEase(Ease::Linear);
    // Two frames of 0.25 s are half of the one-second tweens, and linear easing makes that half
    // the way. Alpha goes from 1 to 0.5 while red, green and blue stay untouched.
    frames(2, 0.25);
    EXPECT_EQ(img->color(), (Color{0.2f, 0.4f, 0.6f, 0.5f}));
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{50, 25}));
    EXPECT_EQ(rt->sizeDelta(), (Vector2{150, 150}));
}

}  // namespace
