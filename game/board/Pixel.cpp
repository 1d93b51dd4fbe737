#include "game/board/Pixel.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/EngineCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/play/PlayEvents.h"
#include "game/theme/BoardLook.h"

namespace hueworks {

using engine::Color;

void Pixel::setNumber(int id) {
    colorID = id;
    if (numberText) numberText->setText(std::to_string(id));
}

namespace {

// The look and view of the board the cells asked last: the cells of a board ask one after another,
// and the answer kept by the current engine saves them a component search each.
struct LastBoard final : engine::EngineModule {
    engine::Ref<engine::Transform> parent;
    engine::InterfaceRef<CellLook> look;
    engine::InterfaceRef<CellView> view;
};

// The board parts of a cell's board (on its parent): null where there are none.
LastBoard* boardOf(const Pixel& cell) {
    engine::Transform* parent = cell.transform()->parent();
    if (!parent) return nullptr;
    LastBoard& last = engine::Engine::current().get<LastBoard>();
    // A board without parts is asked again: its look may come later.
    if (last.parent.get() != parent || (!last.look && !last.view)) {
        last.parent = parent;
        last.look = parent->gameObject()->getComponent<CellLook>();
        last.view = parent->gameObject()->getComponent<CellView>();
    }
    return &last;
}
const CellLook* lookOf(const Pixel& cell) {
    const LastBoard* board = boardOf(cell);
    return board ? board->look.get() : nullptr;
}
const BoardColours& coloursOf(const Pixel& cell) {
    const CellLook* look = lookOf(cell);
    return look ? look->cellColours() : Theme::day().board;
}
}  // namespace

void Pixel::lookChanged() {
    LastBoard* board = boardOf(*this);
    if (CellView* view = board ? board->view.get() : nullptr) view->cellChanged(*this);
}

void Pixel::setColorDefault() {
    setColorDefault(coloursOf(*this));
}

void Pixel::setColorSelected() {
    setColorSelected(coloursOf(*this));
}

void Pixel::setColorDefault(const BoardColours& look) {
    // The picture's white cells are never painted by the player: they keep the board's white.
    if (spriteRenderer)
        spriteRenderer->color = Color::fromBytes(colorID == 0 ? look.whiteCell : look.unpainted);
    if (numberText) numberText->color = Color::fromBytes(look.numberInk);
    lookChanged();
}

void Pixel::setColorSelected(const BoardColours& look) {
    if (spriteRenderer) spriteRenderer->color = Color::fromBytes(look.selected);
    if (numberText) numberText->color = Color::fromBytes(look.numberOnSelected);
    lookChanged();
}

void Pixel::refreshLook(bool selected) {
    if (numberText && numberText->gameObject()->activeSelf()) {
        selected ? setColorSelected() : setColorDefault();
    } else if (colorID == 0 && spriteRenderer) {
        const float alpha = spriteRenderer->color.a;  // a finished picture's white cells are see-through
        spriteRenderer->color = Color::fromBytes(coloursOf(*this).whiteCell).withAlpha(alpha);
        lookChanged();
    }
}

void Pixel::setNumberLine(float line) {
    if (numberText) numberText->setCharacterSize(line * 0.1f * 10 / kNumberFontSize);
}

void Pixel::setTrueColor() {
    PlayEvents::get().cellPainted.invoke();
    showTrueColor();
}

void Pixel::showTrueColor() {
    isColored_ = true;
    if (spriteRenderer) spriteRenderer->color = Color::fromBytes(color);
    setInactivePixel();  // reports the new look
}

void Pixel::setTransparentColor(float a) {
    if (spriteRenderer) spriteRenderer->color = Color::fromBytes(color).withAlpha(a / 255.f);
    lookChanged();
}

void Pixel::setInactivePixel() {
    setNumberVisible(false);
    // Owned by this cell: the call is dropped if the cell is gone by then.
    engine::Engine::current().scheduler().after(
        kColliderOffDelay, [this] { disableBoxCollider(); }, engine::TimeClock::Scaled, this);
}

void Pixel::showNumber() {
    setNumberVisible(true);
}
void Pixel::hideNumber() {
    setNumberVisible(false);
}

void Pixel::setNumberVisible(bool visible) {
    if (numberText) numberText->gameObject()->setActive(visible);
    if (spriteRenderer) spriteRenderer->setSortingOrder(visible ? kNumberShownOrder : kPaintedOrder);
    lookChanged();
}

void Pixel::disableBoxCollider() {
    if (auto* collider = getComponent<engine::BoxCollider2D>()) collider->setEnabled(false);
}

void Pixel::describe(nlohmann::json& out) const {
    out["index"] = index_;
    out["colorID"] = colorID;
    out["isColored"] = isColored_;
}

namespace {

// The cells' layer; named at first use when the scene set-up has not named it. Remembered by the
// current engine, whose layer table it is, since a grid asks once per cell.
struct PixelLayer final : engine::EngineModule {
    int layer = -1;
};

int pixelLayer() {
    auto& layers = engine::Engine::current().layers();
    int& knownLayer = engine::Engine::current().get<PixelLayer>().layer;
    if (knownLayer >= 0 && layers.layerToName(knownLayer) == "Pixel") return knownLayer;
    int layer = layers.nameToLayer("Pixel");
    if (layer < 0) {
        for (int l = 8; l < 32 && layer < 0; ++l)
            if (layers.layerToName(l).empty()) {
                layers.define(l, "Pixel");
                layer = l;
            }
    }
    knownLayer = layer < 0 ? 0 : layer;
    return knownLayer;
}

std::shared_ptr<engine::Sprite> cellSprite() {
    // One shared white 10×10 pixel square, 0.1 world units wide: the tint gives every cell its look.
    return engine::EngineCache<Pixel, int, std::shared_ptr<engine::Sprite>>::fetch(0, [] {
        auto texture = std::make_shared<engine::Texture2D>(10, 10);
        texture->setPixels32(std::vector<engine::Color32>(100, engine::Color32{255, 255, 255, 255}));
        texture->filterMode = engine::FilterMode::Point;
        texture->name = "PixelSquare";
        return engine::Sprite::create(texture);
    });
}

}  // namespace

engine::GameObject* Pixel::buildTemplate(engine::Transform* parent) {
    auto* cell = engine::GameObject::create("Pixel", parent);
    cell->setLayer(pixelLayer());
    auto* collider = cell->addComponent<engine::BoxCollider2D>();
    collider->setSize({0.1f, 0.1f});
    auto* square = engine::GameObject::create("Square", cell->transform());
    auto* renderer = square->addComponent<engine::SpriteRenderer>();
    renderer->setSprite(cellSprite());
    renderer->setSortingOrder(kNumberShownOrder);
    auto* number = engine::GameObject::create("Number", cell->transform());
    auto* text = number->addComponent<engine::TextMesh>();
    // Sized to the cell; the glyphs reach the smallest readable size at about kNumbersFrom pixels a
    // cell and are fully drawn from kNumbersFull.
    text->setFontSize(kNumberFontSize);
    text->setCharacterSize(BoardLook::kNumberLine * 0.1f * 10 / kNumberFontSize);
    text->setBold(true);
    text->setFadeInPixels(engine::DrawText::kMinReadablePixels * BoardLook::kNumbersFull /
                          BoardLook::kNumbersFrom);
    text->color = Color::fromBytes(Theme::day().board.numberInk);
    text->setSortingOrder(BoardLook::kNumberOrder);
    auto* pixel = cell->addComponent<Pixel>();
    pixel->spriteRenderer = renderer;
    pixel->numberText = text;
    return cell;
}

}  // namespace hueworks
