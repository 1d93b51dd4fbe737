#pragma once
// A grid of equal tiles drawn as one texture of a texel per tile, point-sampled, and without blending
// while every tile is opaque: a board of a hundred thousand small cells at the cost of one quad.
// Changes reach the renderer as one rectangle of changed texels a frame.
#include <memory>
#include <span>

#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/render/WorldComponent.h"

namespace engine {

class Texture2D;

class TileLayer : public WorldComponent {
public:
    TileLayer();

    // A columns × rows grid of transparent tiles of tileSize local units, its bottom-left corner at
    // origin (local units).
    void setGrid(int columns, int rows, Vector2 tileSize, Vector2 origin = {0, 0});
    int columns() const;
    int rows() const;
    Vector2 tileSize() const { return tileSize_; }
    Vector2 origin() const { return origin_; }

    // Row 0 is the bottom row; outside the grid: ignored, transparent.
    void setTile(int column, int row, Color32 colour);
    Color32 tile(int column, int row) const;
    // Every tile at once, rows bottom to top (columns × rows entries; anything else is ignored).
    void setTiles(std::span<const Color32> tiles);
    // Every tile has alpha 255.
    bool opaque() const { return translucent_ == 0; }
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }

    bool drawBounds(Rect& worldBounds) const override;
    void draw(DrawList& out, const WorldView& view) const override;

private:
    bool corners(Vector2 (&out)[4]) const;

    std::shared_ptr<Texture2D> texture_;
    Vector2 tileSize_{1, 1};
    Vector2 origin_{0, 0};
    int translucent_ = 0;  // tiles with alpha below 255
};

}  // namespace engine
