#pragma once
// Picks every colour of the open coloring scene as a player does. A swatch counts as seen only when it
// lies wholly inside the palette's area (its mask); one that does not is brought in with the wheel over
// the palette, never by moving the bar from code. Then a click at the swatch's centre must reach that
// swatch (the topmost widget there belongs to it) and select its colour.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/coloring/Player.h"
#include "game/palette/ColorBtn.h"
#include "game/palette/ColorsBoard.h"

namespace testing_support {

inline engine::Rect rectOf(const engine::GameObject& go) {
    return static_cast<const engine::RectTransform*>(go.transform())->worldRect();
}

// The palette button a press at the point reaches, if any.
inline hueworks::ColorBtn* swatchAt(engine::Vector2 point) {
    const auto hits = engine::EventSystem::current().raycastAll(point);
    for (engine::Transform* t = hits.empty() ? nullptr : hits.front().gameObject->transform(); t;
         t = t->parent())
        if (auto* btn = t->gameObject()->getComponent<hueworks::ColorBtn>()) return btn;
    return nullptr;
}

// Swatches wholly inside the palette's area right now.
inline int swatchesSeen() {
    auto* board = engine::GameObject::find("ColorsBoardMask")->getComponent<hueworks::ColorsBoard>();
    const engine::Rect area = rectOf(*engine::GameObject::find("PaletteArea"));
    int seen = 0;
    for (const auto& ref : board->listColorBtn)
        if (const hueworks::ColorBtn* btn = ref.get(); btn && !btn->gameObject()->destroyQueued()) {
            const engine::Rect r = rectOf(*btn->gameObject());
            seen += r.xMin() >= area.xMin() - 1 && r.xMax() <= area.xMax() + 1 &&
                    r.yMin() >= area.yMin() - 1 && r.yMax() <= area.yMax() + 1;
        }
    return seen;
}

inline std::vector<std::string> pickEveryColour(engine::Engine& engine, const std::string& where) {
    std::vector<std::string> problems;
    auto step = [&](int n) {
        for (int i = 0; i < n; ++i) engine.step(1.0 / 60.0);
    };
    auto* board = engine::GameObject::find("ColorsBoardMask")->getComponent<hueworks::ColorsBoard>();
    auto* player = engine::GameObject::find("Player")->getComponent<hueworks::Player>();
    const engine::GameObject* areaObject = engine::GameObject::find("PaletteArea");
    for (const auto& ref : board->listColorBtn) {
        hueworks::ColorBtn* btn = ref.get();
        if (!btn || btn->gameObject()->destroyQueued()) continue;
        const std::string name = where + " colour " + std::to_string(btn->colorID);
        // The wheel over the palette: down (negative) shows the rows below, up the rows above.
        for (int notch = 0; notch < 40 && !board->shown(*btn); ++notch) {
            const engine::Rect area = rectOf(*areaObject), r = rectOf(*btn->gameObject());
            engine.input().queueMouseMove(area.center());
            step(1);
            engine.input().queueScroll({0, r.center().y < area.center().y ? -1.f : 1.f});
            step(2);
        }
        if (!board->shown(*btn)) {
            problems.push_back(name + " never comes into the palette's area");
            continue;
        }
        const engine::Vector2 at = rectOf(*btn->gameObject()).center();
        if (swatchAt(at) != btn) {
            problems.push_back(name + ": a press at its centre does not reach it");
            continue;
        }
        engine.input().queueMouseDown(0, at);
        step(1);
        engine.input().queueMouseUp(0, at);
        step(2);
        if (player->selectedColorID() != btn->colorID) problems.push_back(name + ": clicked, not selected");
    }
    return problems;
}

}  // namespace testing_support
