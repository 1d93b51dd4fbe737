#pragma once
// The category tab strip along the top of the library: its height and place, the width of its
// scrolling content (1080, or 0.3 W per tab when that is wider than the screen), and the tabs in a row.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace hueworks {

class LibraryHeaderLocation : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> content;

    // The content width for tabCount tabs on a screen screenWidth wide.
    static float contentWidth(int screenWidth, int tabCount);
    void layOut();

protected:
    void start() override { layOut(); }
};

}  // namespace hueworks
