#include "game/ColorsBoard.h"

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
    colorsBoardMask->setSizeDelta({ColorBtn::kBarStep * static_cast<float>(n) - ColorBtn::kBarStep, 300});
    const engine::Vector3 p = colorsBoardMask->position();
    colorsBoardMask->setPosition({0, p.y, 0});
    auto& prefabs = engine::Engine::current().prefabs();
    if (!prefabs.has(colorBtn))
        prefabs.add(colorBtn, [](engine::Transform* parent) { return ColorBtn::buildTemplate(parent); });
    for (int k = 1; k < n; ++k) createColorBtn(listColor[k], k);
    if (!listColorBtn.empty() && listColorBtn.front()) listColorBtn.front()->selectColorID();
}

void ColorsBoard::createColorBtn(engine::Color32 color, int colorID) {
    engine::GameObject* go =
        engine::instantiate(colorBtn, {position.x, position.y, 0}, colorsBoardMask.get());
    ColorBtn* btn = go ? go->getComponent<ColorBtn>() : nullptr;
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

ColorBtn* ColorsBoard::buttonOf(int colorID) const {
    const int slot = colorID - 1;
    if (slot < 0 || slot >= static_cast<int>(listColorBtn.size())) return nullptr;
    ColorBtn* btn = listColorBtn[slot].get();
    return btn && !btn->gameObject()->destroyQueued() ? btn : nullptr;
}

}  // namespace hueworks
