/*
 * Creates the palette's buttons from the importer's colours, selects the first and lays them out
 * as one bar or as a grid. The importer's colour list and the player's remaining counts must be
 * filled before getList runs, as both are read there. Slots in listColorBtn are never removed,
 * which keeps the way from a colour number to its button a plain index; buttons that are gone or
 * queued for destruction are skipped when counting and packing.
 */
#include "game/ColorsBoard.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"
#include "game/ColorBtn.h"
#include "game/ColorBtnProgress.h"
#include "game/Importer.h"
#include "game/Player.h"

namespace hueworks {

void ColorsBoard::getList() {
    if (!importer || !colorsBoardMask) return;
    listColor = importer->listColor;
    const int n = static_cast<int>(listColor.size());
    // Index 0 has no button, so five colours give 200 * 5 - 200 = 800, the width of four buttons.
    colorsBoardMask->setSizeDelta({ColorBtn::kBarStep * static_cast<float>(n) - ColorBtn::kBarStep, 300});
    const engine::Vector3 p = colorsBoardMask->position();
    colorsBoardMask->setPosition({0, p.y, 0});
    // Kept before the loop below, since each created button moves position.x on; arrange needs the
    // original start.
    startX_ = position.x;
    auto& prefabs = engine::Engine::current().prefabs();
    if (!prefabs.has(colorBtn))
        prefabs.add(colorBtn, [](engine::Transform* parent) { return ColorBtn::buildTemplate(parent); });
    for (int k = 1; k < n; ++k) createColorBtn(listColor[k], k);
    if (columns > 0) arrange();
    if (!listColorBtn.empty() && listColorBtn.front()) listColorBtn.front()->selectColorID();
}

void ColorsBoard::createColorBtn(engine::Color32 color, int colorID) {
    engine::GameObject* go =
        engine::instantiate(colorBtn, {position.x, position.y, 0}, colorsBoardMask.get());
    if (go) go->transform()->setLocalPosition({position.x, position.y, 0});
    ColorBtn* btn = go ? go->getComponent<ColorBtn>() : nullptr;
    // Pushed even when null, so that colour k stays at slot k - 1.
    listColorBtn.push_back(btn);
    if (!btn) return;
    btn->player = player;
    btn->barRect = colorsBoardMask;
    go->setName("ColorBtn_" + std::to_string(colorID));
    btn->setColorBtn(engine::Color::fromBytes(color), colorID);
    if (btn->progress && player && colorID < static_cast<int>(player->listColorRemaining.size()))
        btn->progress->setMaxPixelColorBtn(static_cast<float>(player->listColorRemaining[colorID]));
    position.x += kButtonSpacing;
}

int ColorsBoard::liveCount() const {
    int live = 0;
    for (const auto& b : listColorBtn) live += b && !b->gameObject()->destroyQueued() ? 1 : 0;
    return live;
}

int ColorsBoard::rows() const {
    if (columns <= 0) return 1;
    // Rounds up: 7 buttons in 3 columns give (7 + 2) / 3 = 3 rows. An empty palette still counts
    // as one row.
    return std::max(1, (liveCount() + columns - 1) / columns);
}

void ColorsBoard::arrange() {
    if (!colorsBoardMask) return;
    const float step = kButtonSpacing;
    arrangedCount_ = liveCount();
    if (columns <= 0) {
        // The bar: every button where it was created, the bar as wide as the buttons left.
        colorsBoardMask->setAnchors({0, 0.5f}, {0, 0.5f});
        colorsBoardMask->setPivot({0, 0.5f});
        colorsBoardMask->setSizeDelta({ColorBtn::kBarStep * static_cast<float>(arrangedCount_), 300});
        // Uses the slot number, not a running count, so a destroyed button leaves its gap: slot 2
        // stays 300 past the start whatever happened to slots 0 and 1.
        for (std::size_t k = 0; k < listColorBtn.size(); ++k)
            if (ColorBtn* b = listColorBtn[k].get())
                b->transform()->setLocalPosition({startX_ + step * static_cast<float>(k), position.y, 0});
        return;
    }
    colorsBoardMask->setAnchors({0, 1}, {0, 1});
    colorsBoardMask->setPivot({0, 1});
    colorsBoardMask->setSizeDelta({step * static_cast<float>(columns), step * static_cast<float>(rows())});
    int i = 0;
    for (const auto& ref : listColorBtn) {
        ColorBtn* b = ref.get();
        if (!b || b->gameObject()->destroyQueued()) continue;
        const float col = static_cast<float>(i % columns), row = static_cast<float>(i / columns);
        // Centres each button in its 150 square, with y going down from the top left pivot: in 3
        // columns the fifth button (i = 4) is in column 1, row 1, at (225, -225).
        b->transform()->setLocalPosition({step * (col + 0.5f), -step * (row + 0.5f), 0});
        ++i;
    }
}

// arrangedCount_ is -1 until the first arrange, which keeps this from placing buttons before then.
void ColorsBoard::lateUpdate() {
    // A used-up colour leaves the grid: the rest close up.
    if (columns > 0 && arrangedCount_ >= 0 && liveCount() != arrangedCount_) arrange();
}

ColorBtn* ColorsBoard::buttonOf(int colorID) const {
    // Colour 0 gives slot -1 and so null.
    const int slot = colorID - 1;
    if (slot < 0 || slot >= static_cast<int>(listColorBtn.size())) return nullptr;
    ColorBtn* btn = listColorBtn[slot].get();
    return btn && !btn->gameObject()->destroyQueued() ? btn : nullptr;
}

}  // namespace hueworks
