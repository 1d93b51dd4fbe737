/*
 * Places a sprite's rectangle in the world and turns it into one textured quad for the DrawList.
 * size() and the sprite's pivot give a local rectangle, worldCorners() carries it through the
 * transform, and bounds(), drawBounds() and draw() all start from those corners. Upright corners
 * are kept between calls, so a setter that changes the rectangle must call forgetPlace(). Colour
 * and flips stay out of that stored state and are read when drawing.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/WorldView.h"

namespace engine {

namespace {

// Looks at all four corners because under rotation any of them can be the extreme one.
Rect boxAround(const Vector2 (&p)[4]) {
    Vector2 lo = p[0], hi = p[0];
    for (const Vector2& v : p) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
    }
    return Rect::minMax(lo, hi);
}

}  // namespace

void SpriteRenderer::setSprite(std::shared_ptr<Sprite> sprite) {
    sprite_ = std::move(sprite);
    forgetPlace();
    boundsChanged();
}

Vector2 SpriteRenderer::size() const {
    if (customSize_) return size_;
    return sprite_ ? sprite_->worldSize() : Vector2{0, 0};
}

void SpriteRenderer::setSize(Vector2 size) {
    // A size of (-2, 3) is kept as (2, 3); mirroring is left to the flips and the transform.
    size_ = {std::abs(size.x), std::abs(size.y)};
    customSize_ = true;
    forgetPlace();
    boundsChanged();
}

void SpriteRenderer::resetSize() {
    customSize_ = false;
    forgetPlace();
    boundsChanged();
}

// Fills the corners in the order lower left, lower right, upper right, upper left, as seen before
// the transform. Returns false without a sprite and leaves them untouched.
bool SpriteRenderer::worldCorners(Vector2 (&corners)[4]) const {
    if (!sprite_) return false;
    if (placeKnown_) {
        corners[0] = placeLo_;
        corners[1] = {placeHi_.x, placeLo_.y};
        corners[2] = placeHi_;
        corners[3] = {placeLo_.x, placeHi_.y};
        return true;
    }
    Vector2 size = this->size();
    // The pivot lands on the local origin: a 2 x 1 sprite with pivot (0.5, 0.5) runs from (-1,
    // -0.5) to (1, 0.5).
    float x0 = -sprite_->pivot.x * size.x, y0 = -sprite_->pivot.y * size.y;
    float x1 = x0 + size.x, y1 = y0 + size.y;
    const Transform::Affine w = transform()->worldAffine();  // one walk up the parents for all four
    corners[0] = w.apply(x0, y0);
    corners[1] = w.apply(x1, y0);
    corners[2] = w.apply(x1, y1);
    corners[3] = w.apply(x0, y1);
    // Upright and not mirrored: two corners say it all, kept until something moves.
    if (placeKeepable() && w.b == 0 && w.c == 0 && w.a > 0 && w.d > 0) {
        placeLo_ = corners[0];
        placeHi_ = corners[2];
        placeKnown_ = true;
    }
    return true;
}

Rect SpriteRenderer::bounds() const {
    Vector2 corners[4];
    if (!worldCorners(corners)) {
        Vector3 p = transform()->position();
        return {p.x, p.y, 0, 0};
    }
    return boxAround(corners);
}

bool SpriteRenderer::drawBounds(Rect& worldBounds) const {
    Vector2 corners[4];
    // The same test as in draw(), so a sprite without a texture reports no box here, though
    // bounds() still gives one.
    if (!sprite_ || !sprite_->texture || !worldCorners(corners)) return false;
    worldBounds = boxAround(corners);
    return true;
}

void SpriteRenderer::draw(DrawList& out, const WorldView& view) const {
    Vector2 corners[4];
    if (!sprite_ || !sprite_->texture || !worldCorners(corners)) return;
    Rect box = boxAround(corners);
    if (!view.sees(box.min(), box.max())) return;
    DrawQuad q;
    // Corners are converted one by one, not through the box, so a rotated sprite stays rotated on
    // screen.
    for (std::size_t i = 0; i < 4; ++i) q.corners[i] = view.toScreen(corners[i]);
    const Texture2D& tex = *sprite_->texture;
    // Guards the divisions below; a texture with no size leaves the quad's initial uv.
    if (tex.width() > 0 && tex.height() > 0) {
        float tw = static_cast<float>(tex.width()), th = static_cast<float>(tex.height());
        q.uv = {sprite_->rect.x / tw, sprite_->rect.y / th, sprite_->rect.width / tw,
                sprite_->rect.height / th};
    }
    // A flip starts at the far edge and runs backwards: x 0.25 with width 0.5 becomes x 0.75 with
    // width -0.5. The corners don't move.
    if (flipX) q.uv = {q.uv.x + q.uv.width, q.uv.y, -q.uv.width, q.uv.height};
    if (flipY) q.uv = {q.uv.x, q.uv.y + q.uv.height, q.uv.width, -q.uv.height};
    q.texture = sprite_->texture;
    q.color = color;
    out.add(std::move(q));
}

void SpriteRenderer::describe(nlohmann::json& out) const {
    auto c = color.toBytes();
    out["color"] = {c.r, c.g, c.b, c.a};
    out["sortingOrder"] = sortingOrder();
    if (sprite_ && sprite_->texture) out["sprite"] = sprite_->texture->name;
}

}  // namespace engine
