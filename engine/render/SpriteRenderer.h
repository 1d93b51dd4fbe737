#pragma once
// Draws a sprite at its object's transform, tinted, in sorting order (higher draws later, on top).
// A Sprite is taken as fixed once assigned: to change the picture or its size, assign another.
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/WorldComponent.h"

namespace engine {

class Sprite;

class SpriteRenderer : public WorldComponent {
public:
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

private:
    // Declared here, beside the flips, so a grid of sprites packs without padding.
    bool customSize_ = false;
    mutable bool placeKnown_ = false;  // placeLo_/placeHi_ hold the upright world corners
    std::shared_ptr<Sprite> sprite_;
    Vector2 size_;
    mutable Vector2 placeLo_, placeHi_;

public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> sprite);

    // Size in local units the sprite is stretched to: the sprite's own size unless set.
    Vector2 size() const;
    void setSize(Vector2 size);
    void resetSize();

    // The world-space box around the drawn sprite (a zero-size box at the position when there is no sprite).
    Rect bounds() const;

    bool drawBounds(Rect& worldBounds) const override;
    void draw(DrawList& out, const WorldView& view) const override;
    void describe(nlohmann::json& out) const override;

protected:
    void forgetPlace() override { placeKnown_ = false; }

private:
    bool worldCorners(Vector2 (&corners)[4]) const;
};

}  // namespace engine
