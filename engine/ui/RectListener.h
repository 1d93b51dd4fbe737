#pragma once
// Implemented by components that react to their rect transform's shape (layout groups, scroll views):
// the rect transform calls these on the components of its own object.
namespace engine {

class RectListener {
public:
    virtual ~RectListener() = default;
    // This object's rectangle changed size or pivot.
    virtual void onRectChanged() {}
    // A child's rectangle changed size.
    virtual void onChildRectChanged() {}
    // Children were added, removed or reordered.
    virtual void onChildrenChanged() {}
};

}  // namespace engine
