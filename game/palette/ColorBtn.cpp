/*
 * Draws one palette button and keeps its look in step with the selection, the display settings and
 * pulses. A press only asks the board to select the colour; the ringed look comes back through
 * setLook, called by the palette. The drawn parts hang under one face, whose scale is shared:
 * setLook sets it at rest, a running pulse owns it until its tween is killed, and pulsing_ tells
 * which holds. buildTemplate makes the parts and wires them up, and setColorBtn then gives the
 * button its colour and number.
 */
#include "game/palette/ColorBtn.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Contrast.h"
#include "engine/render/ShapeSprites.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/BoardModel.h"
#include "game/palette/ColorBtnProgress.h"
#include "game/theme/ColorPatterns.h"
#include "game/theme/Theme.h"
#include "game/theme/ThemeColor.h"

namespace hueworks {

namespace {

using engine::Color;
using engine::RectTransform;
namespace Shapes = engine::ShapeSprites;

constexpr int kSwatch = 104;  // the swatch's diameter: with its ring, raised, it stays inside its slot
constexpr float kSwatchY = 8;
// Raised by 1.06, the ring's radius is 65.7 and its centre sits 8.5 up, so its top reaches 74.2 of
// the 75 units in half a slot.
constexpr int kRingSize = 124;
const Color kDarkInk = Color::black();  // with white, some ink reads at 4.5:1 on any colour
const Color kAccent(0.96f, 0.45f, 0.18f, 1);
constexpr float kPatternY = kSwatchY - 30, kNumberRaised = 10;  // the glyph under a raised number
constexpr const char* kLocatorGlyph = "\xEE\xA2\xB6";           // the hint button's magnifier (U+E8B6)
constexpr int kIconFont = 1;

RectTransform* part(const char* name, engine::Transform* parent, engine::Vector2 size, engine::Vector2 at) {
    auto* go = engine::GameObject::createWith(std::make_unique<RectTransform>(), name, parent);
    auto* r = static_cast<RectTransform*>(go->transform());
    r->setSizeDelta(size);
    r->setAnchoredPosition(at);
    return r;
}

engine::Image* picture(RectTransform* r, std::shared_ptr<engine::Sprite> sprite,
                       Color tint = Color::white()) {
    auto* image = r->gameObject()->addComponent<engine::Image>();
    image->setSprite(std::move(sprite));
    image->setColor(tint);
    // Drawn parts let the pointer through, so the root's clear image takes the press over the
    // whole button.
    image->setRaycastTarget(false);
    return image;
}

}  // namespace

// The palette hands each button its board and bar (a scene search per button would walk every cell).
void ColorBtn::awake() {
    if (auto* button = getComponent<engine::Button>())
        button->onClick.addListener([self = engine::Ref<ColorBtn>(this)] {
            if (self) self->selectColorID();
        });
}

void ColorBtn::setColorBtn(Color c, int i) {
    if (image) image->setColor(c);
    colorID = i;
    if (colorNumberTxt) {
        colorNumberTxt->setText(std::to_string(i));
        const engine::Color32 swatch = c.toBytes();
        // The ink with the higher contrast wins, black on a tie: on pure yellow black gives about
        // 19.6:1 and white about 1.07:1, so the number is black.
        const bool dark = engine::contrastRatio(swatch, kDarkInk.toBytes()) >=
                          engine::contrastRatio(swatch, Color::white().toBytes());
        colorNumberTxt->setColor(dark ? kDarkInk : Color::white());
        if (pattern) {
            pattern->setText(ColorPatterns::glyphText(i));
            pattern->setColor(colorNumberTxt->color());
        }
    }
    // A button made after the setting was last changed picks it up here, since the template starts
    // with the glyph hidden.
    showPattern(DisplaySettings::current().colorBlindHelp);
}

void ColorBtn::showPattern(bool shown) {
    if (!pattern) return;
    pattern->gameObject()->setActive(shown);
    // The number's centre moves from 8 up to 18 to make room for the glyph centred at -22, and
    // back when the glyph goes.
    if (auto* number = colorNumberTxt ? colorNumberTxt->rectTransform() : nullptr)
        number->setAnchoredPosition({0, kSwatchY + (shown ? kNumberRaised : 0)});
}

bool ColorBtn::patternShown() const {
    return pattern && pattern->gameObject()->activeSelf();
}

void ColorBtn::displaySettingsChanged(const DisplaySettings& settings) {
    showPattern(settings.colorBlindHelp);
    setLook(look_);  // the ring in the theme's ink
}

void ColorBtn::setLook(Look look) {
    // Stored first, because restingScale below reads it.
    look_ = look;
    if (colorNumberTxt)
        colorNumberTxt->setFontStyle(look == Look::Selected ? engine::FontStyle::Bold
                                                            : engine::FontStyle::Normal);
    if (ring) {
        ring->setActive(look != Look::Normal);
        if (auto* img = ring->getComponent<engine::Image>())
            img->setColor(Theme::current()[UiRole::Ink].withAlpha(look == Look::Held ? 0.35f : 1.f));
    }
    if (shadow) shadow->setActive(look == Look::Selected);
    // During a pulse the tween drives the scale, so a new look leaves it alone; the tween's onKill
    // then settles the face at the resting scale of the look held by that time.
    if (face && !pulsing_) face->setLocalScale({restingScale(), restingScale(), 1});
}

void ColorBtn::setLocator(bool shown) {
    if (locator && locator->activeSelf() != shown) locator->setActive(shown);
}

bool ColorBtn::locatorShown() const {
    return locator && locator->activeSelf();
}

void ColorBtn::pulse() {
    if (!face) return;
    // A pulse still running is killed before pulsing_ is set, because its onKill clears the flag;
    // the other way round the new pulse would run unmarked.
    engine::Tweens::kill(face.get());
    pulsing_ = true;
    const float rest = restingScale();
    // Starts from rest, so a pulse that cuts another short does not swell from a half-grown size.
    face->setLocalScale({rest, rest, 1});
    engine::Ref<ColorBtn> self = this;
    if (DisplaySettings::current().reducedMotion) {
        pulsing_ = false;  // reduced motion: no swelling, the ring's flash alone draws the eye
    } else {
        // Four yoyo loops of 0.14 s are out, back, out, back: two swells in 0.56 s. A raised face
        // grows from 1.06 to 1.325.
        engine::Tweens::scale(face.get(), rest * 1.25f, 0.14f)
            .setLoops(4, engine::LoopType::Yoyo)
            .setEase(engine::Ease::OutQuad)
            .onKill([self] {
                // The button can be destroyed while its tween runs, so the callback goes through
                // the Ref rather than a bare pointer.
                if (!self) return;
                self->pulsing_ = false;
                if (self->face) self->face->setLocalScale({self->restingScale(), self->restingScale(), 1});
            });
    }
    if (flash) {
        flash->setActive(true);
        auto* img = flash->getComponent<engine::Image>();
        // An earlier fade leaves the alpha at 0, so the full accent is put back before the next
        // one.
        img->setColor(kAccent);
        // Without this an earlier fade could go on pulling the alpha down and hide the flash too
        // soon.
        engine::Tweens::kill(img);
        engine::Tweens::fade(img, 0.f, 0.9f).setEase(engine::Ease::InQuad).onComplete([self] {
            if (self && self->flash) self->flash->setActive(false);
        });
    }
}

// The palette shows the selection the board now holds (this button ringed and raised).
void ColorBtn::selectColorID() {
    // A button outside any bar, or not yet handed its board, ignores the press.
    if (!transform()->parent() || !board) return;
    board->select(colorID);
}

void ColorBtn::describe(nlohmann::json& out) const {
    out["colorID"] = colorID;
    out["selected"] = look_ == Look::Selected;
    out["held"] = look_ == Look::Held;
    out["locator"] = locatorShown();
}

// Makes the whole button in code; the palette registers it as the factory for its button prefab.
// The parts are added from back to front: shadow, rim, swatch, rings, gauge, number, marks.
engine::GameObject* ColorBtn::buildTemplate(engine::Transform* parent) {
    auto* go = engine::GameObject::createWith(std::make_unique<RectTransform>(), "ColorBtn", parent);
    auto* root = static_cast<RectTransform*>(go->transform());
    root->setSizeDelta({140, 140});
    go->addComponent<engine::Image>()->setColor(Color::clear());  // the press area
    // Must be on the object before ColorBtn is added, as awake looks for it to attach the click.
    auto* button = go->addComponent<engine::Button>();

    // Scaling this child instead of the root leaves the press area and the room in the bar
    // unchanged when the swatch is raised or pulses.
    RectTransform* face = part("face", root, {140, 140}, {0, 0});
    RectTransform* shadow = part("shadow", face, {kSwatch, kSwatch}, {0, kSwatchY - 7});
    // The picture is drawn 8 units larger on each side than the swatch, so the soft edge has room
    // to fade out.
    picture(shadow, Shapes::softRoundedRect(kSwatch, kSwatch, kSwatch / 2, 8, {0, 0, 0, 90}))
        ->rectTransform()
        ->setSizeDelta({kSwatch + 16, kSwatch + 16});
    // A disc of 110 behind the swatch of 104 leaves a rim 3 units wide, which keeps a pale colour
    // apart from the background.
    picture(part("edge", face, {kSwatch + 6, kSwatch + 6}, {0, kSwatchY}),
            Shapes::disc(kSwatch + 6, {200, 203, 212, 255}));
    engine::Image* swatch = picture(part("swatch", face, {kSwatch, kSwatch}, {0, kSwatchY}),
                                    Shapes::disc(kSwatch, {255, 255, 255, 255}));
    button->setTargetGraphic(swatch);
    RectTransform* ringRect = part("ring", face, {kRingSize, kRingSize}, {0, kSwatchY});
    picture(ringRect, Shapes::ring(kRingSize, 6, {255, 255, 255, 255}));  // tinted by the look
    RectTransform* flashRect = part("flash", face, {kRingSize + 8, kRingSize + 8}, {0, kSwatchY});
    picture(flashRect, Shapes::ring(kRingSize + 8, 8, {255, 255, 255, 255}), kAccent);

    // The track has the same size and place as the gauge over it, so it shows wherever the gauge
    // is not yet filled.
    ThemeColor::bind(picture(part("track", face, {84, 10}, {0, -58}),
                             Shapes::roundedRect(84, 10, 5, {255, 255, 255, 255})),
                     UiRole::Gauge);
    RectTransform* gaugeRect = part("Progress", face, {84, 10}, {0, -58});
    engine::Image* gauge = picture(gaugeRect, Shapes::roundedRect(84, 10, 5, {255, 255, 255, 255}),
                                   Color(0.22f, 0.68f, 0.36f, 1));
    gauge->setType(engine::ImageType::Filled);
    gauge->setFillMethod(engine::FillMethod::Horizontal);
    gauge->setFillAmount(0);

    RectTransform* numberRect = part("Number", face, {kSwatch, kSwatch}, {0, kSwatchY});
    auto* number = numberRect->gameObject()->addComponent<engine::Text>();
    number->setFontSize(46);
    number->setAlignment(engine::TextAnchor::MiddleCenter);
    number->setWrap(false);
    number->setRaycastTarget(false);

    RectTransform* patternRect = part("pattern", face, {40, 34}, {0, kPatternY});
    auto* glyphMark = patternRect->gameObject()->addComponent<engine::Text>();
    glyphMark->setFontId(kIconFont);
    glyphMark->setFontSize(28);
    glyphMark->setAlignment(engine::TextAnchor::MiddleCenter);
    glyphMark->setWrap(false);
    glyphMark->setRaycastTarget(false);
    patternRect->gameObject()->setActive(false);

    // Centred about 59 units from the swatch's centre, towards the upper right, so it straddles
    // the edge of the 52 unit radius and stays off the number.
    RectTransform* mark = part("locator", face, {48, 48}, {42, kSwatchY + 42});
    picture(mark, Shapes::disc(48, {255, 255, 255, 255}));
    RectTransform* glyphRect = part("glyph", mark, {48, 48}, {0, 0});
    auto* glyph = glyphRect->gameObject()->addComponent<engine::Text>();
    glyph->setText(kLocatorGlyph);
    glyph->setFontId(kIconFont);
    glyph->setFontSize(36);
    glyph->setColor(kAccent);
    glyph->setAlignment(engine::TextAnchor::MiddleCenter);
    glyph->setWrap(false);
    glyph->setRaycastTarget(false);

    auto* progress = go->addComponent<ColorBtnProgress>();
    progress->progressImage = gauge;
    auto* btn = go->addComponent<ColorBtn>();
    btn->image = swatch;
    btn->colorNumberTxt = number;
    btn->progress = progress;
    btn->face = face;
    btn->shadow = shadow->gameObject();
    btn->ring = ringRect->gameObject();
    btn->flash = flashRect->gameObject();
    btn->locator = mark->gameObject();
    btn->pattern = glyphMark;
    // Needs the references set above, since setLook skips the parts it does not have. Normal hides
    // the ring and shadow; the flash and locator are no part of a look and are hidden separately.
    btn->setLook(Look::Normal);
    btn->flash->setActive(false);
    btn->locator->setActive(false);
    return go;
}

}  // namespace hueworks
