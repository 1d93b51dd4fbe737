#pragma once
// The home screens' artwork, drawn in code: rounded cards, pills and discs as sprites (made once
// per engine, size and colour) and the icon font's glyphs. Their colours are the theme's
// (game/theme/Theme.h).
#include <memory>
#include <string>

#include "engine/math/Color32.h"

namespace engine {
class Sprite;
}

namespace hueworks {

class MenuArt {
public:
    static constexpr int kTextFont = 0;  // the rounded text font
    static constexpr int kIconFont = 1;  // the icon font, reached by code point

    // A w x h card with rounded corners of the given radius, smooth edges.
    static std::shared_ptr<engine::Sprite> roundedRect(int w, int h, int radius, engine::Color32 fill);
    static std::shared_ptr<engine::Sprite> disc(int diameter, engine::Color32 fill);
    // The outside of a rounded corner in the colour behind a card: laid over a square card's corner it
    // rounds it, far cheaper to draw than a whole rounded card. Corner 0 bottom-left, 1 top-left,
    // 2 top-right, 3 bottom-right.
    static std::shared_ptr<engine::Sprite> cornerCover(int radius, engine::Color32 outside, int corner);
    // A white w x h band that fades from clear to opaque toward its right edge (or its left): laid over the
    // end of a scrolling row and tinted the colour behind it, it says there is more that way.
    static std::shared_ptr<engine::Sprite> edgeFade(int w, int h, bool opaqueRight);
    // UTF-8 of one icon font code point (for example 0xE897, the lock).
    static std::string icon(unsigned codePoint);
};

}  // namespace hueworks
