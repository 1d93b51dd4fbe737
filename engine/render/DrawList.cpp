/*
 * Builds axis-aligned quads from rects, and resets a draw list to no items on a black background
 * while leaving its screen width and height as they were.
 */
#include "engine/render/DrawList.h"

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

void DrawList::clear() {
    items_.clear();
    background = Color::black();
}

}  // namespace engine
