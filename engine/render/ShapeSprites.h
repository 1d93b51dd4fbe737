#pragma once
// Flat interface shapes drawn into sprites once and shared: rounded rectangles, discs, rings and soft
// shadows, smoothed at the edges. A sprite is made once per engine, shape and colour; tint it to recolour.
#include <memory>

#include "engine/math/Color32.h"

namespace engine {

class Sprite;

namespace ShapeSprites {

// A w x h rectangle with corners of the given radius (clamped to half the short side).
std::shared_ptr<Sprite> roundedRect(int w, int h, int radius, Color32 fill);
// Its outline, `thickness` pixels wide inside its edge.
std::shared_ptr<Sprite> roundedRing(int w, int h, int radius, int thickness, Color32 fill);
std::shared_ptr<Sprite> disc(int diameter, Color32 fill);
// The outline of a disc: `thickness` pixels wide inside its diameter.
std::shared_ptr<Sprite> ring(int diameter, int thickness, Color32 fill);
// An X of two strokes `thickness` wide with round ends, corner to corner of a size x size square less
// the stroke's half width (a close mark).
std::shared_ptr<Sprite> cross(int size, int thickness, Color32 fill);
// The rounded rectangle with its edge faded over `blur` pixels each way (a shadow); the texture is
// larger than w x h by blur on every side.
std::shared_ptr<Sprite> softRoundedRect(int w, int h, int radius, int blur, Color32 fill);

// A white w x h card with rounded corners over its soft black shadow (`shadow` pixels of blur, dropped
// by `drop`, at `shadowAlpha`): tinting it colours the card and leaves the shadow. The texture is larger
// than the card by `shadow` on every side, so the card is (w, h) of a (w + 2 shadow, h + 2 shadow) sprite.
std::shared_ptr<Sprite> card(int w, int h, int radius, int shadow, int drop, float shadowAlpha = 0.22f);

}  // namespace ShapeSprites

}  // namespace engine
