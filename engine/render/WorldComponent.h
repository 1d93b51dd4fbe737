#pragma once
// A component that is a world drawable (sprites, world text): registered while enabled, drawn in
// sorting order, and reporting its moves once the render module's spatial index asks for them.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

class WorldComponent : public Component, public WorldDrawable {
public:
    // Higher draws later, on top.
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order);

    int drawSortingOrder() const override { return sortingOrder_; }
    std::uint64_t drawCreationOrder() const override { return instanceId(); }
    void drawTrackMoves(bool on) override {
        forgetPlace();
        wantTransformChanges(on);
    }
    const Transform* drawTransform() const override { return transform(); }

protected:
    WorldComponent() = default;
    void onEnable() override { registerDrawable(); }
    void onDisable() override;
    // A drawable may keep what it works out from its world matrix while moves reach it (a board's
    // cells never move, and walking up their parents each frame is the dearer part of drawing them).
    bool placeKeepable() const { return wantsTransformChanges(); }
    // The world matrix or the drawable's own geometry may have changed: kept values go.
    virtual void forgetPlace() {}
    void onTransformChanged() override {
        forgetPlace();
        boundsChanged();
    }
    void onTransformParentChanged() override { regroupDrawable(); }

private:
    int sortingOrder_ = 0;  // last, so a derived class's first small fields fill the padding after it
};

}  // namespace engine
