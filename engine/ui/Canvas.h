#pragma once
// A screen-space overlay: everything under it is drawn over the world, in hierarchy order. A root
// canvas covers the screen (its rect is the screen divided by the scaler's factor); a nested one is
// a switch: disabling it hides and silences its subtree. Root canvases, and nested ones that
// override sorting, are drawn in sorting order (ties: in hierarchy order, the later on top).
#include "engine/core/Component.h"

namespace engine {

class RectTransform;

class Canvas : public Component {
public:
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void setOverrideSorting(bool on) { overrideSorting_ = on; }

    // No canvas above this one.
    bool isRootCanvas() const;
    // Drawn on its own in sorting order (a root, or nested with override sorting).
    bool isSortingRoot() const { return overrideSorting_ || isRootCanvas(); }
    // This canvas and every canvas above it are enabled, on active objects.
    bool shownInHierarchy() const;
    float scaleFactor() const { return scale_; }
    RectTransform* rectTransform() const;

    // A root canvas fits itself to the screen now (also done every frame).
    void syncToScreen();

    void describe(nlohmann::json& out) const override;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scale_ = 1;
};

}  // namespace engine
