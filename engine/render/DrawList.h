#pragma once
// What one frame draws, in screen pixels (origin bottom-left, y up), back to front: textured or
// flat-coloured quads and text runs. Built by RenderModule, drawn by a Renderer.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/TextAnchor.h"

namespace engine {

class Texture2D;

struct DrawQuad {
    // Bottom-left, bottom-right, top-right, top-left (any affine shape, not only axis-aligned).
    std::array<Vector2, 4> corners;
    std::shared_ptr<Texture2D> texture;  // none: a flat colour
    Rect uv{0, 0, 1, 1};                 // normalised texture rect, y up; negative sizes flip
    Color color = Color::white();        // tint (multiplies the texture)
    std::optional<Rect> clip;            // screen rect outside which nothing is drawn
    bool opaque = false;                 // every texel is opaque: with an opaque tint, drawn without blending

    // An axis-aligned quad covering rect.
    static DrawQuad fromRect(const Rect& rect, Color color, std::shared_ptr<Texture2D> texture = nullptr);
};

struct DrawText {
    // Glyphs smaller than this are unreadable: nobody emits or draws them.
    static constexpr float kMinReadablePixels = 6.0f;
    std::string text;  // UTF-8; "\n" breaks lines
    int fontId = 0;
    float fontSize = 14;  // pixels per line of glyphs
    Color color = Color::black();
    bool bold = false;
    Rect box;  // the text is laid out inside this rect
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = false;  // break lines at box width
    std::optional<Rect> clip;
};

using DrawItem = std::variant<DrawQuad, DrawText>;

class DrawList {
public:
    void add(DrawQuad quad) { items_.emplace_back(std::move(quad)); }
    void add(DrawText text) { items_.emplace_back(std::move(text)); }
    void clear();
    // Items from `first` on draw only inside clip (intersected with any clip they have).
    void clipFrom(std::size_t first, const Rect& clip);

    const std::vector<DrawItem>& items() const { return items_; }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }

    // The colour the screen is cleared to before the items (the main camera's background).
    Color background = Color::black();
    int screenWidth = 0;
    int screenHeight = 0;

private:
    std::vector<DrawItem> items_;
};

}  // namespace engine
