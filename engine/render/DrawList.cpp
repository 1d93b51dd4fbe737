/*
 * Builds axis-aligned quads and narrows the clips of items already in the list, so a caller can
 * note the list's size, add items and then clip just those.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/Texture2D.h"

namespace engine {

DrawQuad DrawQuad::fromRect(const Rect& rect, Color color, std::shared_ptr<Texture2D> texture) {
    DrawQuad q;
    q.corners = {Vector2{rect.xMin(), rect.yMin()}, Vector2{rect.xMax(), rect.yMin()},
                 Vector2{rect.xMax(), rect.yMax()}, Vector2{rect.xMin(), rect.yMax()}};
    q.color = color;
    q.texture = std::move(texture);
    return q;
}

void DrawList::clipFrom(std::size_t first, const Rect& clip) {
    auto meet = [&](const Rect& r) {
        Vector2 lo{std::max(r.xMin(), clip.xMin()), std::max(r.yMin(), clip.yMin())};
        Vector2 hi{std::min(r.xMax(), clip.xMax()), std::min(r.yMax(), clip.yMax())};
        // Keeps the far corner from falling below the near one: x ranges 0 to 10 and 20 to 30 give
        // 20 to 20, an empty clip rather than a negative width.
        return Rect::minMax(lo, {std::max(lo.x, hi.x), std::max(lo.y, hi.y)});
    };
    for (std::size_t i = first; i < items_.size(); ++i)
        std::visit([&](auto& item) { item.clip = item.clip ? meet(*item.clip) : clip; }, items_[i]);
}

void DrawList::clear() {
    items_.clear();
    background = Color::black();
}

}  // namespace engine
