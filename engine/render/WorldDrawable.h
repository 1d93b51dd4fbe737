#pragma once
// A world-space thing the render module draws through the main camera (sprites, world text,
// particles). It registers itself while enabled; the module keeps drawables grouped by sorting
// order (lower first) and, within an order, by creation, so a frame visits them without sorting.
#include <cstddef>
#include <cstdint>

#include "engine/math/Rect.h"

namespace engine {

class DrawGroup;
class DrawList;
class RenderModule;
class Transform;
struct WorldView;

class WorldDrawable {
public:
    virtual ~WorldDrawable();
    virtual int drawSortingOrder() const = 0;
    // Ties in sorting order draw in this order (the component's creation order).
    virtual std::uint64_t drawCreationOrder() const = 0;
    // The world box it would draw in now; false when it has nothing to draw.
    virtual bool drawBounds(Rect& worldBounds) const = 0;
    // True for drawables whose box changes without telling (particles): never binned by place.
    virtual bool drawMovesFreely() const { return false; }
    // Asked by the spatial index once it files this drawable: report moves through boundsChanged() from now
    // on.
    virtual void drawTrackMoves(bool /*on*/) {}
    // Adds this frame's items; a drawable outside view.worldRect adds nothing.
    virtual void draw(DrawList& out, const WorldView& view) const = 0;
    // Where it sits in the scene, for the module's draw groups (none: never in a group).
    virtual const Transform* drawTransform() const { return nullptr; }

protected:
    void registerDrawable();
    void unregisterDrawable();
    // Call after drawSortingOrder() changes, so the module moves this drawable to its new place.
    void sortingOrderChanged();
    // Call after anything drawBounds() depends on changes (moves reach it through onTransformChanged).
    void boundsChanged();
    // Call when drawTransform() moved to another parent: the module files it in its group again.
    void regroupDrawable();

private:
    friend class RenderModule;
    friend class DrawOrderIndex;
    friend class DrawSpatialIndex;
    DrawGroup* owner_ = nullptr;     // the module's group this is registered in, if any
    int layerOrder_ = 0;             // the sorting order it is filed under in the module
    std::uint32_t spatialSlot_ = 0;  // where the module's spatial index keeps it
};

}  // namespace engine
