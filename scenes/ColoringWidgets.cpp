/*
 * Gives buttons and sliders their shared look, built from plain engine UI objects. Both button
 * builders make a rectangle with an image through face(), add the button and an icon child, and
 * end in styleButton, which can also be called on a button built elsewhere. styleButton reads the
 * size already on the rectangle and styleSlider the direction already on the slider, so both must
 * be set before the call. Colours are either fixed, such as the accent, or bound to a theme role
 * through ThemeColor.
 */
#include "scenes/ColoringWidgets.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ShapeSprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/theme/ThemeColor.h"
#include "menu/kit/MenuArt.h"

namespace hueworks::ColoringWidgets {

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;
namespace Shapes = engine::ShapeSprites;

constexpr int kShadow = 8;  // the face's shadow, inside the button's rectangle

// Rounds to the nearest whole number but never goes below 1, so a button smaller than its shadow
// margins still asks for a sprite with a size: a width of 10 leaves 10 - 16 = -6, which becomes 1.
int whole(float v) {
    return std::max(1, static_cast<int>(std::lround(v)));
}

engine::Text* text(RectTransform* r, const std::string& s, float size, int font = 0) {
    auto* t = r->gameObject()->addComponent<engine::Text>();
    t->setText(s);
    t->setFontId(font);
    t->setFontSize(static_cast<int>(std::lround(size)));
    t->setAlignment(engine::TextAnchor::MiddleCenter);
    t->setWrap(false);
    t->setRaycastTarget(false);
    return t;
}

// White on the accent, the theme's ink on a plain face.
engine::Text* inked(engine::Text* t, Tone tone) {
    if (tone == Tone::Accent) {
        t->setColor(Color::white());
        return t;
    }
    return ThemeColor::bind(t, UiRole::Ink);
}

RectTransform* face(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 pos,
                    Vector2 size) {
    RectTransform* r =
        engine::Ui::place(name, parent, anchor, {0.5f, 0.5f}, pos, size);  // placed by its centre
    r->gameObject()->addComponent<engine::Image>();
    return r;
}

}  // namespace

// Leaves the button untouched when it has no image or no RectTransform. The sprite is made for the
// size at the time of the call, so a button resized later needs another call to get a face that
// fits.
void styleButton(engine::Button& button, Tone tone) {
    auto* image = button.gameObject()->getComponent<engine::Image>();
    auto* rect = dynamic_cast<RectTransform*>(button.transform());
    if (!image || !rect) return;
    const Vector2 size = rect->sizeDelta();
    const int w = whole(size.x - 2 * kShadow), h = whole(size.y - 2 * kShadow);
    // A 160 by 120 button gets a face of 144 by 104 inside its shadow margins, with corners of 104
    // / 4 = 26.
    image->setSprite(Shapes::card(w, h, std::min(w, h) / 4, kShadow, 3));
    if (tone == Tone::Accent)
        image->setColor(kAccent);
    else
        ThemeColor::bind(image, UiRole::Surface);
    button.setTargetGraphic(image);
    // The icon and caption are separate graphics, so the tint has to reach the children too, or a
    // disabled button would fade behind a full-strength icon.
    button.setTintChildren(true);
    button.setColors({Color::white(), {0.82f, 0.82f, 0.85f, 1}, {1, 1, 1, 0.45f}});
}

engine::Button* iconButton(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 pos,
                           Vector2 size, unsigned glyph, const std::string& caption, Tone tone) {
    RectTransform* r = face(name, parent, anchor, pos, size);
    auto* button = r->gameObject()->addComponent<engine::Button>();
    const float side = std::min(size.x, size.y);
    const bool captioned = !caption.empty();
    // Sizes follow the shorter side. For a 160 by 120 button the icon box is 84 by 72; with a
    // caption it moves up 13.2 units and the glyph size drops from 60 to 50 to leave room below.
    RectTransform* icon = engine::Ui::rect("icon", r, {side * 0.7f, side * 0.6f});
    icon->setAnchoredPosition({0, captioned ? side * 0.11f : 0});
    inked(text(icon, MenuArt::icon(glyph), side * (captioned ? 0.42f : 0.5f), kIconFont), tone);
    if (captioned) {
        RectTransform* label = engine::Ui::rect("caption", r, {size.x - 2 * kShadow - 8, side * 0.26f});
        label->setAnchoredPosition({0, -side * 0.27f});
        // The font size has a floor of 24, which applies here to a side of 120 (120 * 0.17 =
        // 20.4). Wrapping is off, so a long caption shrinks to fit instead of breaking into lines.
        inked(text(label, caption, std::max(24.f, side * 0.17f)), tone)->setShrinkToFit(true);
    }
    styleButton(*button, tone);
    return button;
}

engine::Button* pictureButton(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 pos,
                              Vector2 size, std::shared_ptr<engine::Sprite> sprite) {
    RectTransform* r = face(name, parent, anchor, pos, size);
    auto* button = r->gameObject()->addComponent<engine::Button>();
    const float side = std::min(size.x, size.y) * 0.68f;
    auto* icon = engine::Ui::rect("icon", r, {side, side})->gameObject()->addComponent<engine::Image>();
    icon->setSprite(std::move(sprite));
    icon->setPreserveAspect(true);
    icon->setRaycastTarget(false);
    styleButton(*button);
    return button;
}

// Adds a new track, knob and optional fill each time it runs, so call it once per slider.
void styleSlider(engine::Slider& slider, bool withFill) {
    auto* r = dynamic_cast<RectTransform*>(slider.transform());
    if (!r) return;
    // The slider's own image stays as its press area but turns clear, leaving only the parts below
    // to be seen.
    if (auto* hit = slider.gameObject()->getComponent<engine::Image>()) hit->setColor(Color::clear());
    const auto dir = slider.direction();
    const bool vertical =
        dir == engine::SliderDirection::BottomToTop || dir == engine::SliderDirection::TopToBottom;
    constexpr float kTrack = 12;
    auto line = [&](const char* name, Color colour) {
        RectTransform* t = engine::Ui::rect(name, r);
        t->stretchToParent();
        t->setOffsetMin(vertical ? Vector2{-kTrack / 2, 0} : Vector2{0, -kTrack / 2});
        t->setOffsetMax(vertical ? Vector2{kTrack / 2, 0} : Vector2{0, kTrack / 2});
        t->setAnchors(vertical ? Vector2{0.5f, 0} : Vector2{0, 0.5f},
                      vertical ? Vector2{0.5f, 1} : Vector2{1, 0.5f});
        auto* image = t->gameObject()->addComponent<engine::Image>();
        image->setSprite(
            Shapes::roundedRect(vertical ? 12 : 64, vertical ? 64 : 12, 6, {255, 255, 255, 255}));
        image->setColor(colour);
        image->setRaycastTarget(false);
        return t;
    };
    RectTransform* track = line("track", Color::white());
    ThemeColor::bind(track->gameObject()->getComponent<engine::Image>(), UiRole::Gauge);
    // Sibling order decides what covers what: the track at 0, the fill at 1, the handle last.
    track->gameObject()->transform()->setSiblingIndex(0);
    if (withFill) {
        RectTransform* fill = line("fill", kAccent);
        auto* image = fill->gameObject()->getComponent<engine::Image>();
        image->setType(engine::ImageType::Filled);
        image->setFillMethod(vertical ? engine::FillMethod::Vertical : engine::FillMethod::Horizontal);
        // These two directions start at the right or the top, so the fill has to grow from that
        // end.
        image->setFillOrigin(dir == engine::SliderDirection::RightToLeft ||
                             dir == engine::SliderDirection::TopToBottom);
        fill->transform()->setSiblingIndex(1);
        slider.setFillRect(fill);
    }
    // The handle follows the value along the track; its knob keeps its round shape whatever the
    // slider's thickness.
    RectTransform* handle = slider.handleRect();
    if (!handle) {
        handle = engine::Ui::rect("Handle", r);
        slider.setHandleRect(handle);
    }
    handle->setSizeDelta({0, 0});
    handle->transform()->setAsLastSibling();
    if (auto* old = handle->gameObject()->getComponent<engine::Image>()) old->setColor(Color::clear());
    RectTransform* knobRect = engine::Ui::rect("knob", handle, {56, 56});
    auto* knob = knobRect->gameObject()->addComponent<engine::Image>();
    // The face of 44 plus a shadow margin of 6 on both sides fills the 56-unit knob, and a corner
    // radius of 22, half the face, makes it round.
    knob->setSprite(Shapes::card(44, 44, 22, 6, 2, 0.3f));
    ThemeColor::bind(knob, UiRole::Surface);
    knob->setRaycastTarget(true);  // a press on the knob reaches the slider
    RectTransform* dot = engine::Ui::rect("dot", knobRect, {16, 16});
    auto* centre = dot->gameObject()->addComponent<engine::Image>();
    centre->setSprite(Shapes::disc(16, {255, 255, 255, 255}));
    centre->setColor(kAccent);
    centre->setRaycastTarget(false);
    slider.setTargetGraphic(knob);
}

}  // namespace hueworks::ColoringWidgets
