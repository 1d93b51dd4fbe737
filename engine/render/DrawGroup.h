#pragma once
// The world drawables at or below one transform (the group's root), filed apart from the others so
// the group can be hidden as a whole at no cost per drawable while something else draws what they
// show (a tile layer standing in for a big grid of small cells). The module's own group has no root.
#include "engine/core/Ref.h"
#include "engine/render/DrawOrderIndex.h"
#include "engine/render/DrawSpatialIndex.h"

namespace engine {

class RenderModule;
class Transform;

class DrawGroup {
public:
    DrawGroup(RenderModule& module, Transform* root);
    RenderModule& module() const { return *module_; }
    // Null for the module's own group, and once the root is gone.
    Transform* root() const;
    bool hasRoot() const { return hasRoot_; }
    // Whether t is the (live) root: compared by address first, which costs nothing.
    bool rootedAt(const Transform* t) const { return t == rootAddress_ && root() == t; }

    bool hidden = false;
    DrawOrderIndex order;
    DrawSpatialIndex spatial;

private:
    RenderModule* module_;
    Ref<Transform> root_;
    const Transform* rootAddress_;
    bool hasRoot_;
};

}  // namespace engine
