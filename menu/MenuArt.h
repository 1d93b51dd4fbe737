#pragma once
// The home screens' artwork, drawn in code: rounded cards, pills and discs as sprites (made once
// per size and colour), the colours the layouts name, and the icon font's glyphs.
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace engine {
class Sprite;
}

namespace hueworks {

class MenuArt {
public:
    static constexpr int kTextFont = 0;  // the rounded text font
    static constexpr int kIconFont = 1;  // the icon font, reached by code point

    // Selected tab icon and label, selected category tab label.
    static constexpr engine::Color kSelected{0.87058824f, 0.52156866f, 0.87058824f, 1};
    static constexpr engine::Color kTabLabel{0.5f, 0.5f, 0.5f, 1};
    static constexpr engine::Color kTabSelectedBackground{0.98039216f, 0.92156863f, 0.9019608f, 1};
    static constexpr engine::Color kBackground{0.975f, 0.955f, 0.94f, 1};
    static constexpr engine::Color kFooter{0.25f, 0.19f, 0.33f, 1};
    static constexpr engine::Color kInk{0.22f, 0.2f, 0.28f, 1};
    static constexpr engine::Color kMutedInk{0.5f, 0.47f, 0.55f, 1};

    // A w x h card with rounded corners of the given radius, smooth edges.
    static std::shared_ptr<engine::Sprite> roundedRect(int w, int h, int radius, engine::Color32 fill);
    static std::shared_ptr<engine::Sprite> disc(int diameter, engine::Color32 fill);
    // The outside of a rounded corner in the colour behind a card: laid over a square card's corner it
    // rounds it, far cheaper to draw than a whole rounded card. Corner 0 bottom-left, 1 top-left,
    // 2 top-right, 3 bottom-right.
    static std::shared_ptr<engine::Sprite> cornerCover(int radius, engine::Color32 outside, int corner);
    // UTF-8 of one icon font code point (for example 0xE897, the lock).
    static std::string icon(unsigned codePoint);
};

}  // namespace hueworks
