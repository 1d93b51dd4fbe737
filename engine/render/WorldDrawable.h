#pragma once
// A world-space thing the render module draws through the main camera (sprites, world text,
// particles). It registers itself while enabled; the module sorts by sorting order, then creation.
#include <cstddef>
#include <cstdint>

#include "engine/math/Rect.h"

namespace engine {

class Camera;
class DrawList;
class RenderModule;

class WorldDrawable {
public:
    virtual ~WorldDrawable();
    virtual int drawSortingOrder() const = 0;
    // Ties in sorting order draw in this order (the component's creation order).
    virtual std::uint64_t drawCreationOrder() const = 0;
    // The world rect covered this frame; false when there is nothing to draw.
    virtual bool drawBounds(Rect& worldBounds) const = 0;
    virtual void draw(DrawList& out, const Camera& camera) const = 0;

protected:
    void registerDrawable();
    void unregisterDrawable();

private:
    friend class RenderModule;
    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
    RenderModule* owner_ = nullptr;  // the module this is registered with, if any
    std::size_t slot_ = kNoSlot;
};

}  // namespace engine
