#pragma once
// Small builders the My Work, settings and achievement screens share: rects placed by anchors, labels,
// rounded cards, icon glyphs and pill buttons in the home screens' look. Colours are theme roles
// (ThemeColor), so a change of night mode reaches every part at once.
#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/TextAnchor.h"
#include "game/theme/ThemeColor.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace hueworks::ScreenKit {

// The phone design's width and height in design units (1080 x 1920): the W and H the home layouts
// are written in. Containers stretch by anchors to the real window; sizes come from these.
float W();
float H();

// A rect under parent with both anchors at `anchor`, the pivot at `pivot`, at pos from the anchor.
engine::RectTransform* place(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                             engine::Vector2 pivot, engine::Vector2 pos, engine::Vector2 size);
// A rect stretched over its parent with the given margins (left, bottom, right, top).
engine::RectTransform* fill(const std::string& name, engine::Transform* parent, float left = 0,
                            float bottom = 0, float right = 0, float top = 0);
engine::Text* label(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                    const std::string& text, int fontSize, Paint color,
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter, bool bold = false);
// A glyph of the icon font centred in a square of `size`.
engine::Text* icon(const std::string& name, engine::Transform* parent, unsigned codePoint, float size,
                   Paint color);
// A rounded card image on rt (radius in pixels).
engine::Image* card(engine::RectTransform* rt, Paint color, float radius);
// A disc filling the short side of rt, in a role's colour.
engine::Image* disc(engine::RectTransform* rt, Paint color);
// A rounded pill button with a centred caption; onClick runs fn.
engine::Button* pillButton(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                           const std::string& caption, Paint fill, Paint ink, std::function<void()> fn);
// Integer font size from a float, at least 1.
int font(float size);

}  // namespace hueworks::ScreenKit
