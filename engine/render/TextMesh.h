#pragma once
// Text placed in the world at its object's position. A line is fontSize · characterSize / 10 world
// units tall (scaled by the object's scale); anchor says which point of the text block sits on the
// position. Text is not rotated with its object.
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/TextAnchor.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

class TextMesh : public Component, public WorldDrawable {
public:
    std::string text;
    int fontSize = 10;
    float characterSize = 1;
    Color color = Color::white();
    TextAnchor anchor = TextAnchor::MiddleCenter;
    int fontId = 0;
    bool bold = false;
    int sortingOrder = 0;

    // Height of one line in world units.
    float lineHeight() const;
    // The world box the text block covers.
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
    // Block size for a line height of 1, remeasured only when what it depends on changes.
    Vector2 unitSize() const;

    mutable Vector2 unitSize_;
    mutable std::size_t measuredKey_ = 0;
    mutable const void* measuredWith_ = nullptr;
};

}  // namespace engine
