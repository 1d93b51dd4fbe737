#pragma once
// The coloring screens' controls in one style: rounded buttons with an icon of the icon font (or a
// picture) and an optional caption, darker while pressed and faded when disabled, and sliders with a
// track, a fill and a round handle.
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class Image;
class Slider;
class Sprite;
class Transform;
}  // namespace engine

namespace hueworks::ColoringWidgets {

// Icon font code points.
namespace Glyph {
constexpr unsigned kBack = 0xE5C4, kHelp = 0xE8FD, kSave = 0xE2C4, kShare = 0xE80D, kShapes = 0xE574,
                   kReplay = 0xE042, kHome = 0xE88A, kClose = 0xE5CD, kHint = 0xE8B6, kGif = 0xE908,
                   kZoomIn = 0xE8FF, kZoomOut = 0xE900, kClaim = 0xE8F6, kCheck = 0xE5CA;
}  // namespace Glyph

inline constexpr int kIconFont = 1;
// The coloring screens' accent, the same by day and by night; faces and ink follow the theme.
inline const engine::Color kAccent{0.96f, 0.45f, 0.18f, 1};

// The button's look: a plain face (the theme's surface), or the accent colour for the screen's main
// action.
enum class Tone { Plain, Accent };

// A rounded button `size` units across at pos (anchored at `anchor` of its parent): child 0 "icon" shows
// the glyph, child 1 "caption" the caption under it when there is one.
engine::Button* iconButton(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                           engine::Vector2 pos, engine::Vector2 size, unsigned glyph,
                           const std::string& caption = {}, Tone tone = Tone::Plain);
// The same with a picture as child 0 "icon" (an image whose sprite can change).
engine::Button* pictureButton(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                              engine::Vector2 pos, engine::Vector2 size,
                              std::shared_ptr<engine::Sprite> sprite);
// Gives a built button the rounded face, the press and disabled looks (used for buttons built elsewhere).
void styleButton(engine::Button& button, Tone tone = Tone::Plain);
// A slider's parts: a thin rounded track, a fill from its start when asked, a round handle.
void styleSlider(engine::Slider& slider, bool withFill);

}  // namespace hueworks::ColoringWidgets
