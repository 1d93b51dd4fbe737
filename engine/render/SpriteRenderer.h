#pragma once
// Draws a sprite at its object's transform, tinted, in sorting order (higher draws later, on top).
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

class Sprite;

class SpriteRenderer : public Component, public WorldDrawable {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;

    // Size in local units the sprite is stretched to: the sprite's own size unless set.
    Vector2 size() const;
    void setSize(Vector2 size);
    void resetSize() { customSize_ = false; }

    // The world-space box around the drawn sprite (a zero-size box at the position when there is no sprite).
    Rect bounds() const;

    int drawSortingOrder() const override { return sortingOrder; }
    std::uint64_t drawCreationOrder() const override { return instanceId(); }
    bool drawBounds(Rect& worldBounds) const override;
    void draw(DrawList& out, const Camera& camera) const override;
    void describe(nlohmann::json& out) const override;

protected:
    void onEnable() override { registerDrawable(); }
    void onDisable() override { unregisterDrawable(); }

private:
    bool worldCorners(Vector2 (&corners)[4]) const;

    Vector2 size_;
    bool customSize_ = false;
};

}  // namespace engine
