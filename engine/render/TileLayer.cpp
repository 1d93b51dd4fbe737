/*
 * Stores a tile grid as the texels of one texture and draws it as a single quad. Edits go through
 * the texture, whose revision tracks them, while translucent_ is kept in step so opaque() needs no
 * scan. The grid's size lives only in the texture; corners() turns it into world points for both
 * drawBounds() and draw().
 */
#include "engine/render/TileLayer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture2D.h"
#include "engine/render/WorldView.h"

namespace engine {

TileLayer::TileLayer() : texture_(std::make_shared<Texture2D>()) {
    texture_->filterMode = FilterMode::Point;
    texture_->name = "TileLayer";
}

void TileLayer::setGrid(int columns, int rows, Vector2 tileSize, Vector2 origin) {
    texture_->resize(std::max(columns, 0), std::max(rows, 0));
    tileSize_ = tileSize;
    origin_ = origin;
    // An accepted resize leaves every texel at alpha 0, so all cells count as translucent: a 10 by
    // 4 grid starts at 40.
    translucent_ = texture_->width() * texture_->height();
    boundsChanged();
}

int TileLayer::columns() const {
    return texture_->width();
}
int TileLayer::rows() const {
    return texture_->height();
}

void TileLayer::setTile(int column, int row, Color32 colour) {
    if (column < 0 || row < 0 || column >= columns() || row >= rows()) return;
    const Color32 old = texture_->getPixel(column, row);
    // Writing the same colour again must not bump the texture's revision, or it would be uploaded
    // for nothing.
    if (old == colour) return;
    // Adds the difference of two 0-or-1 tests: alpha 255 to 128 gives +1, 128 to 0 gives 0, 0 to
    // 255 gives -1.
    translucent_ += (colour.a < 255) - (old.a < 255);
    texture_->setPixel(column, row, colour);
}

Color32 TileLayer::tile(int column, int row) const {
    return texture_->getPixel(column, row);
}

void TileLayer::setTiles(std::span<const Color32> tiles) {
    if (!texture_->setPixels32(tiles)) return;
    translucent_ =
        static_cast<int>(std::count_if(tiles.begin(), tiles.end(), [](Color32 c) { return c.a < 255; }));
}

bool TileLayer::corners(Vector2 (&out)[4]) const {
    if (columns() == 0 || rows() == 0) return false;
    const float x0 = origin_.x, y0 = origin_.y;
    const float x1 = x0 + tileSize_.x * static_cast<float>(columns()),
                y1 = y0 + tileSize_.y * static_cast<float>(rows());
    const Transform::Affine m = transform()->worldAffine();
    out[0] = m.apply(x0, y0);
    out[1] = m.apply(x1, y0);
    out[2] = m.apply(x1, y1);
    out[3] = m.apply(x0, y1);
    return true;
}

bool TileLayer::drawBounds(Rect& worldBounds) const {
    Vector2 c[4];
    if (!corners(c)) return false;
    // A rotated grid has no fixed lowest corner, so the box is taken over all four.
    Vector2 lo = c[0], hi = c[0];
    for (const Vector2& p : c)
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)}, hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    worldBounds = Rect::minMax(lo, hi);
    return true;
}

void TileLayer::draw(DrawList& out, const WorldView& view) const {
    Rect box;
    if (!drawBounds(box) || !view.sees(box.min(), box.max())) return;
    Vector2 c[4];
    // The result can be ignored, since drawBounds() already failed for an empty grid.
    corners(c);
    DrawQuad q;
    for (std::size_t i = 0; i < 4; ++i) q.corners[i] = view.toScreen(c[i]);
    q.texture = texture_;
    q.opaque = opaque();
    out.add(std::move(q));
}

}  // namespace engine
