#pragma once
// One level star of an achievement row: index 0 unlit, tinted as an empty gauge of the theme (light by
// day, dark by night, so it never reads as earned), index 1 lit, in its own gold.
#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "game/storage/DisplaySettings.h"

namespace engine {
class Sprite;
}

namespace hueworks {

class Star : public engine::Component, public DisplaySettingsListener {
public:
    std::array<std::shared_ptr<engine::Sprite>, 2> skillIcon;

    // Lit sprite when i is 1, else unlit.
    void showIcon(int i);
    bool lit() const { return lit_; }
    void displaySettingsChanged(const DisplaySettings&) override { showIcon(lit_ ? 1 : 0); }

private:
    bool lit_ = false;
};

}  // namespace hueworks
