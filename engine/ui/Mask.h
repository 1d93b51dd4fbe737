#pragma once
// Clipping: everything under a Mask (which usually sits on an Image) is drawn and hit only inside
// the object's rectangle (its screen bounds). Masks nest by intersection.
#include "engine/core/Component.h"

namespace engine {

class Mask : public Component {
public:
    // Whether the graphic on the mask's own object is drawn (it still bounds its children).
    bool showMaskGraphic() const { return showGraphic_; }
    void setShowMaskGraphic(bool show) { showGraphic_ = show; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    bool showGraphic_ = true;
};

}  // namespace engine
