/*
 * Builds the layers of a calendar cell once and then switches them to match a day. decorate() adds
 * the layers from back to front, with the optional ones hidden, and keeps the cell size that
 * show() scales by. show() can be called repeatedly, since it sets each optional part on or off.
 * The number is not created here: until number is set, show() leaves it out.
 */
#include "menu/calendar/CalendarDay.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/theme/Theme.h"
#include "game/theme/ThemeColor.h"
#include "menu/kit/MenuArt.h"
#include "menu/kit/ScreenKit.h"

namespace hueworks {

namespace {

using engine::RectTransform;

}  // namespace

CalendarDay* CalendarDay::decorate(engine::Transform* cell, float size) {
    auto* day = cell->gameObject()->addComponent<CalendarDay>();
    day->size_ = size;
    auto* root = static_cast<RectTransform*>(cell);
    // The ring is the cell's own rounded image, coloured round today (not bound to the theme: show() sets
    // it); the face sits inside it.
    auto* ring = root->gameObject()->getComponent<engine::Image>();
    if (!ring) ring = root->gameObject()->addComponent<engine::Image>();
    // Drawn white so that setColor() alone decides the colour; clear hides the ring.
    ring->setSprite(MenuArt::roundedRect(static_cast<int>(size), static_cast<int>(size),
                                         static_cast<int>(0.24f * size), {255, 255, 255, 255}));
    ring->setColor(engine::Color::clear());
    day->ring = ring;
    // The inset leaves a band of 0.05 size for the ring: at size 100 the face is 90 wide, the
    // value of inner below.
    RectTransform* face =
        ScreenKit::fill("Face", root, 0.05f * size, 0.05f * size, 0.05f * size, 0.05f * size);
    const float inner = 0.9f * size;
    ThemeColor::bind(face->gameObject()->addComponent<engine::Image>(), UiRole::Surface)
        ->setSprite(MenuArt::roundedRect(static_cast<int>(inner), static_cast<int>(inner),
                                         static_cast<int>(0.2f * size), {255, 255, 255, 255}));
    // Taps are meant for the cell itself, so the images laid over it do not take them.
    face->gameObject()->getComponent<engine::Image>()->setRaycastTarget(false);
    // Inset again inside the face: at size 100 the picture gets 90 - 20 = 70 units.
    RectTransform* thumb = ScreenKit::fill("Thumb", face, 0.1f * size, 0.1f * size, 0.1f * size, 0.1f * size);
    day->thumb = thumb->gameObject()->addComponent<engine::Image>();
    day->thumb->setPreserveAspect(true);
    day->thumb->setRaycastTarget(false);
    thumb->gameObject()->setActive(false);
    RectTransform* chip = ScreenKit::place("Chip", root, {0, 1}, {0, 1}, {0.02f * size, -0.02f * size},
                                           {0.42f * size, 0.3f * size});
    ScreenKit::card(chip, {UiRole::Surface, 0.9f}, 0.15f * size)->setRaycastTarget(false);
    chip->gameObject()->setActive(false);
    day->chip = chip;
    RectTransform* tick =
        ScreenKit::place("Tick", root, {1, 1}, {1, 1}, {0, 0}, {0.36f * size, 0.36f * size});
    auto* disc = tick->gameObject()->addComponent<engine::Image>();
    disc->setSprite(MenuArt::disc(static_cast<int>(0.36f * size), {72, 178, 96, 255}));
    disc->setRaycastTarget(false);
    ScreenKit::icon("Icon", tick, 0xE876, 0.36f * size, UiRole::OnAccent);
    tick->gameObject()->setActive(false);
    day->tick = tick->gameObject();
    return day;
}

void CalendarDay::show(const Look& look) {
    look_ = look;
    const bool picture = look.image != nullptr;
    if (ring) ring->setColor(look.today ? Theme::current()[UiRole::Accent] : engine::Color::clear());
    if (thumb) {
        thumb->gameObject()->setActive(picture);
        if (picture) thumb->setSprite(engine::Sprite::create(look.image));
    }
    // Follows finished alone; CalendarManager sets that only together with a picture.
    if (tick) tick->setActive(look.finished);
    if (chip) chip->gameObject()->setActive(picture);
    // The number: large and centred on a plain day, small in the top-left chip over a picture.
    if (number) {
        if (picture) {
            // The same corner, offset and size as the chip in decorate(), so the number lies on
            // it; change both together.
            engine::Ui::anchor(number.get(), {0, 1}, {0, 1}, {0.02f * size_, -0.02f * size_},
                               {0.42f * size_, 0.3f * size_});
        } else {
            // Undoes the chip placement when a cell is shown plain again: stretched anchors with
            // zero offsets fill the parent.
            number->setAnchors({0, 0}, {1, 1});
            number->setOffsetMin({0, 0});
            number->setOffsetMax({0, 0});
        }
        if (auto* t = number->gameObject()->getComponent<engine::Text>()) {
            t->setFontSize(ScreenKit::font((picture ? 0.22f : 0.4f) * size_));
            t->setFontStyle(look.today ? engine::FontStyle::Bold : engine::FontStyle::Normal);
        }
    }
}

}  // namespace hueworks
