#pragma once
// A region of a texture drawn as one quad: rect in texture pixels (y from the bottom), a pivot in
// 0..1 of that rect, and how many texture pixels make one world unit.
#include <memory>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Sprite {
public:
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    std::shared_ptr<Texture2D> texture;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = kDefaultPixelsPerUnit;

    // A sprite over rect of texture; a non-positive pixelsPerUnit falls back to the default.
    static std::shared_ptr<Sprite> create(std::shared_ptr<Texture2D> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = kDefaultPixelsPerUnit);
    // A sprite over the whole texture.
    static std::shared_ptr<Sprite> create(std::shared_ptr<Texture2D> texture);

    // Size in world units.
    Vector2 worldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
};

}  // namespace engine
