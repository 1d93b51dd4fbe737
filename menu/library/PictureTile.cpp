/*
 * Builds a picture tile as a card with layered children, then adjusts that tile as its state
 * changes. The build overloads end in one that adds the children in a fixed order, because
 * showShare and showOptions find them again by position. The tag, the lock and the share bar start
 * inactive. The options button starts active over a picture at its plain inset, until showOptions
 * sets the two together. Decorations take no raycasts, so clicks on them fall through to the card
 * or to the options button.
 */
#include "menu/library/PictureTile.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/theme/ThemeColor.h"
#include "menu/kit/MenuArt.h"
#include "menu/kit/MenuFrame.h"
#include "menu/library/LibraryCategoriesControl.h"
#include "menu/library/PictureHolderBtn.h"
#include "menu/library/PictureItemsLocation.h"

namespace hueworks {

namespace {

// The object is created with a RectTransform as its transform, which is what makes the cast below
// valid.
engine::RectTransform* uiChild(const char* name, engine::Transform* parent) {
    auto* go = engine::GameObject::createWith(std::make_unique<engine::RectTransform>(), name, parent);
    return static_cast<engine::RectTransform*>(go->transform());
}

// The icon is a character of the icon font, centred over the whole parent. It ignores raycasts so
// that the button or disc under it gets the click.
engine::Text* iconLabel(engine::RectTransform* parent, unsigned codePoint, int size, Paint color) {
    auto* r = uiChild("Icon", parent);
    r->stretchToParent();
    auto* text = r->gameObject()->addComponent<engine::Text>();
    text->setText(MenuArt::icon(codePoint));
    text->setFontId(MenuArt::kIconFont);
    text->setFontSize(size);
    ThemeColor::bind(text, color);
    text->setAlignment(engine::TextAnchor::MiddleCenter);
    text->setWrap(false);
    text->setRaycastTarget(false);
    return text;
}

constexpr float kInset = 0.08f;                   // the picture's margin, a share of the tile
constexpr float kOptions = 0.1f * MenuFrame::kW;  // the options button's side, in design units
constexpr float kOptionsMargin = 12;              // between it and the tile's edges, and the picture

void addPicture(engine::RectTransform* tile, PictureHolderBtn* holder) {
    // Inset by a share of the tile, so it keeps its margin when the grid resizes the tile.
    auto* r = uiChild("Image", tile);
    // On a tile of 500 the box runs from 40 to 460, so 420 a side; the zero size delta adds
    // nothing to that span.
    r->setAnchors({kInset, kInset}, {1 - kInset, 1 - kInset});
    r->setSizeDelta({0, 0});
    auto* image = r->gameObject()->addComponent<engine::Image>();
    image->setPreserveAspect(true);
    image->setRaycastTarget(false);
    holder->image = image;
}

// Pins the tag to the tile's top-left corner and styles its caption. Size, sprite and wording are
// not set here, and the tag stays inactive. The caption has to remain the tag's first child, where
// the tile's layout expects it.
void addTag(engine::RectTransform* tile) {
    auto* r = uiChild("Tag", tile);
    r->setAnchors({0, 1}, {0, 1});
    r->setPivot({0, 1});
    r->gameObject()->addComponent<engine::Image>()->setRaycastTarget(false);
    auto* caption = uiChild("Caption", r);
    caption->stretchToParent();
    auto* text = caption->gameObject()->addComponent<engine::Text>();
    text->setColor(engine::Color::white());
    text->setFontStyle(engine::FontStyle::Bold);
    text->setAlignment(engine::TextAnchor::MiddleCenter);
    text->setWrap(false);
    text->setRaycastTarget(false);
    r->gameObject()->setActive(false);
}

void addOptions(engine::RectTransform* tile, PictureHolderBtn* holder) {
    auto* r = uiChild("Options", tile);
    // Whole units, because the disc is drawn at an integer size; the rect uses the same rounded
    // value so the sprite is not stretched.
    const int d = static_cast<int>(kOptions);
    r->setAnchors({1, 0}, {1, 0});
    r->setPivot({1, 0});
    r->setSizeDelta({static_cast<float>(d), static_cast<float>(d)});
    r->setAnchoredPosition({-kOptionsMargin, kOptionsMargin});
    // Unlike the lock's disc, this one keeps its raycast target, since it is the surface the
    // options button is clicked on.
    auto* disc = r->gameObject()->addComponent<engine::Image>();
    disc->setSprite(MenuArt::disc(d, {255, 255, 255, 255}));
    ThemeColor::bind(disc, {UiRole::Surface, 235 / 255.f});
    auto* button = r->gameObject()->addComponent<engine::Button>();
    engine::Ref<PictureHolderBtn> self(holder);
    // The reference is tested at click time, so a click after the holder is gone does nothing.
    button->onClick.addListener([self] {
        if (self) self->popup();
    });
    iconLabel(r, 0xE5D3, d * 3 / 4, UiRole::Ink);
    tile->gameObject()->addComponent<PictureItemsLocation>()->pictureReplayBtn = r;
}

// Sizes come from side once, at build: 510 gives a disc of 127 and an icon of 76, both rounded
// down. A later resize of the tile moves the lock with its corner but leaves its size. It shares
// the bottom-right corner with the options button.
void addLock(engine::RectTransform* tile, int side) {
    auto* r = uiChild("Lock", tile);
    const int d = side / 4;
    r->setAnchors({1, 0}, {1, 0});
    r->setPivot({1, 0});
    r->setSizeDelta({static_cast<float>(d), static_cast<float>(d)});
    r->setAnchoredPosition({-0.05f * static_cast<float>(side), 0.05f * static_cast<float>(side)});
    auto* disc = r->gameObject()->addComponent<engine::Image>();
    disc->setSprite(MenuArt::disc(d, {58, 44, 78, 215}));
    disc->setRaycastTarget(false);
    iconLabel(r, 0xE897, d * 3 / 5, UiRole::OnAccent);  // white on the dark disc in both looks
    r->gameObject()->setActive(false);
}

// Rounds the card by laying a cover in the surrounding colour over each square corner, so `behind`
// must match what the tile stands on. The radius is a twelfth of the side, at least 2: 510 gives
// 42.
void addCorners(engine::RectTransform* tile, int side, UiRole behind) {
    const int r = std::max(side / 12, 2);
    // Bottom left, top left, top right, bottom right. The index picks both the anchor and the
    // cover's shape, so reordering these would turn the covers the wrong way.
    const engine::Vector2 at[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        auto* c = uiChild("Corner", tile);
        c->setAnchors(at[i], at[i]);
        c->setPivot(at[i]);
        c->setSizeDelta({static_cast<float>(r), static_cast<float>(r)});
        auto* image = c->gameObject()->addComponent<engine::Image>();
        image->setSprite(MenuArt::cornerCover(r, {255, 255, 255, 255}, i));  // tinted the colour behind
        ThemeColor::bind(image, behind);
        image->setRaycastTarget(false);
    }
}

// The share bar's place: in the card's bottom margin, as wide as the picture's box.
constexpr engine::Vector2 kBarMin{kInset, 0.028f}, kBarMax{1 - kInset, 0.05f};
constexpr float kBarHeight = 12;  // units, beside the options button

// A thin bar in the card's bottom margin, under the picture, as wide as the picture's box.
void addShareBar(engine::RectTransform* tile) {
    auto* track = uiChild("Progress", tile);
    // On a tile of 500 the bar lies between 14 and 25 from the bottom, clear of the picture, which
    // starts at 40.
    track->setAnchors(kBarMin, kBarMax);
    track->setSizeDelta({0, 0});
    auto* trackImage = track->gameObject()->addComponent<engine::Image>();
    ThemeColor::bind(trackImage, UiRole::Gauge);
    trackImage->setRaycastTarget(false);
    auto* fill = uiChild("Fill", track);
    fill->stretchToParent();
    auto* fillImage = fill->gameObject()->addComponent<engine::Image>();
    fillImage->setColor(
        engine::Color::fromBytes({255, 150, 40, 255}));  // the started tag's orange, by day and night
    // A filled image is cut off at its fill amount, which is how showShare sets the bar's length
    // without resizing it.
    fillImage->setType(engine::ImageType::Filled);
    fillImage->setFillMethod(engine::FillMethod::Horizontal);
    fillImage->setRaycastTarget(false);
    track->gameObject()->setActive(false);
}

}  // namespace

void PictureTile::showShare(engine::GameObject& tile, std::optional<float> share) {
    // A tile with too few children to have a bar is left as it is.
    if (tile.transform()->childCount() <= PictureHolderBtn::ProgressChild) return;
    engine::GameObject* bar = tile.transform()->getChild(PictureHolderBtn::ProgressChild)->gameObject();
    bar->setActive(share.has_value());
    // No share hides the bar and ends here, while a share of 0 keeps an empty bar on show. Values
    // outside 0 to 1 are clamped, so 1.2 fills it.
    if (!share || bar->transform()->childCount() == 0) return;
    if (auto* fill = bar->transform()->getChild(0)->gameObject()->getComponent<engine::Image>())
        fill->setFillAmount(std::clamp(*share, 0.0f, 1.0f));
}

engine::GameObject* PictureTile::build(engine::Transform* parent) {
    return build(parent, LibraryCategoriesControl::tileSize(MenuFrame::kW));
}

engine::GameObject* PictureTile::build(engine::Transform* parent, int side) {
    return build(parent, side, UiRole::Background);
}

engine::GameObject* PictureTile::build(engine::Transform* parent, int side, UiRole behind) {
    auto* tile = uiChild("PictureHolderBtn", parent);
    // With the pivot at the top left, the tile's position is that of its top-left corner.
    tile->setPivot({0, 1});
    tile->setSizeDelta({static_cast<float>(side), static_cast<float>(side)});
    ThemeColor::bind(tile->gameObject()->addComponent<engine::Image>(),
                     UiRole::Surface);  // the card, the main button's target
    auto* button = tile->gameObject()->addComponent<engine::Button>();
    auto* holder = tile->gameObject()->addComponent<PictureHolderBtn>();
    holder->button = button;
    engine::Ref<PictureHolderBtn> self(holder);
    button->onClick.addListener([self] {
        if (self) self->OnBtnClick();
    });
    // The order of these calls gives the children their positions: picture 0, tag 1, options 2,
    // lock 3, corners 4 to 7, bar 8. A child added or moved before the end shifts the ones after
    // it and breaks the lookups by index. Later children also draw over earlier ones.
    addPicture(tile, holder);
    addTag(tile);
    addOptions(tile, holder);
    addLock(tile, side);
    addCorners(tile, side, behind);
    addShareBar(tile);
    return tile->gameObject();
}

// Can be called repeatedly in either direction, since each call writes the full placement for its
// state. A missing holder or picture ends it early, and a missing bar only skips the last part.
void PictureTile::showOptions(engine::GameObject& tile, bool shown) {
    auto* holder = tile.getComponent<PictureHolderBtn>();
    if (!holder) return;
    engine::GameObject* options = holder->child(PictureHolderBtn::OptionsChild);
    if (options) options->setActive(shown);
    auto* picture = holder->child(PictureHolderBtn::ImageChild);
    auto* r = picture ? dynamic_cast<engine::RectTransform*>(picture->transform()) : nullptr;
    if (!r) return;
    // The picture's bottom edge rises over the button's row (in units, whatever the tile's size).
    r->setAnchors({kInset, shown ? 0 : kInset}, {1 - kInset, 1 - kInset});
    // From the bottom up: a margin of 12, the button, another margin of 12, then the picture.
    // Offsets count from the anchors, so both are written again after the anchors change.
    r->setOffsetMin({0, shown ? kOptions + 2 * kOptionsMargin : 0});
    r->setOffsetMax({0, 0});
    // A started picture's bar shares the row, left of the button.
    if (tile.transform()->childCount() <= PictureHolderBtn::ProgressChild) return;
    auto* bar =
        dynamic_cast<engine::RectTransform*>(tile.transform()->getChild(PictureHolderBtn::ProgressChild));
    if (!bar) return;
    if (!shown) {
        // Back to the place addShareBar gave it.
        bar->setAnchors(kBarMin, kBarMax);
        bar->setOffsetMin({0, 0});
        bar->setOffsetMax({0, 0});
        return;
    }
    // The bar is centred on the button's mid-height, 6 units to each side of it. Its anchors drop
    // to the tile's bottom edge so that these heights count in units, and its right end stops 12
    // short of the button.
    const float middle = kOptionsMargin + kOptions / 2;
    bar->setAnchors({kInset, 0}, {1, 0});
    bar->setOffsetMin({0, middle - kBarHeight / 2});
    bar->setOffsetMax({-(kOptions + 2 * kOptionsMargin), middle + kBarHeight / 2});
}

}  // namespace hueworks
