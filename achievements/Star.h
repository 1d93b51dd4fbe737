#pragma once
// One level star of an achievement row: index 0 unlit, index 1 lit.
#include <array>
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Sprite;
}

namespace hueworks {

class Star : public engine::Component {
public:
    std::array<std::shared_ptr<engine::Sprite>, 2> skillIcon;

    // Lit sprite when i is 1, else unlit.
    void showIcon(int i);
    bool lit() const { return lit_; }

private:
    bool lit_ = false;
};

}  // namespace hueworks
