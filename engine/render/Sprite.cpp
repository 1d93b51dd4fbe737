/*
 * Builds sprites, replacing a pixelsPerUnit that is zero, negative, infinite or NaN so that
 * worldSize() never divides by it.
 */
#include "engine/render/Sprite.h"

#include <cmath>

namespace engine {

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    sprite->pivot = pivot;
    sprite->pixelsPerUnit =
        (std::isfinite(pixelsPerUnit) && pixelsPerUnit > 0) ? pixelsPerUnit : kDefaultPixelsPerUnit;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture2D> texture) {
    // Measured before the pointer is moved on; a null texture gives a default rect.
    Rect whole = texture ? Rect(0, 0, float(texture->width()), float(texture->height())) : Rect();
    return create(std::move(texture), whole);
}

}  // namespace engine
