/*
 * Measures a text block in units of its line height, then scales that to the world for bounds and
 * to pixels for drawing. place() supplies the anchor point and world line height, unitSize() the
 * block's proportions, and anchoredBox() joins them. The stored Place depends on the transform,
 * font size and character size, so those two setters call forgetPlace(); the text, anchor, font
 * and boldness setters only report changed bounds. draw() runs its cheap tests first and measures
 * the text only if it is large enough to read.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderModule.h"
#include "engine/render/WorldView.h"

namespace engine {

namespace {

// Measuring at a fixed pixel size and scaling keeps world bounds independent of any camera.
constexpr float kMeasureSize = 100.0f;

// The block's box with its anchor point at origin, for a block of the given size.
Rect anchoredBox(Vector2 origin, Vector2 size, TextAnchor anchor) {
    // With the origin at (10, 5) and a 4 x 2 block, UpperLeft puts the box's lower-left corner at
    // (10, 3) and MiddleCenter at (8, 4).
    return {origin.x - horizontalFactor(anchor) * size.x, origin.y - verticalFactor(anchor) * size.y, size.x,
            size.y};
}

}  // namespace

float TextMesh::lineHeight() const {
    return lineHeight(transform()->worldAffine());
}

// The length of the world y axis: the product of the scales above, and right under rotation too.
float TextMesh::lineHeight(const Transform::Affine& w) const {
    return static_cast<float>(fontSize_) * characterSize_ / 10.0f * std::sqrt(w.c * w.c + w.d * w.d);
}

void TextMesh::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    boundsChanged();
}
void TextMesh::setFontSize(int size) {
    // Clamped while still an int, since narrowing first could wrap a large size round.
    fontSize_ = static_cast<std::int16_t>(std::clamp(size, 0, static_cast<int>(INT16_MAX)));
    forgetPlace();
    boundsChanged();
}
void TextMesh::setFadeInPixels(float pixels) {
    // Rounded to whole pixels. The fade changes only the alpha, so the bounds need no update.
    fadeInPixels_ = static_cast<std::uint8_t>(std::clamp(std::lround(pixels), 0L, 255L));
}
void TextMesh::setCharacterSize(float size) {
    characterSize_ = size;
    forgetPlace();
    boundsChanged();
}
void TextMesh::setAnchor(TextAnchor anchor) {
    anchor_ = anchor;
    boundsChanged();
}
void TextMesh::setFontId(int id) {
    // Unlike a font size, a bad id is not clamped, as that would pick a different font; the old
    // one stays.
    if (id < 0 || id > INT16_MAX) {
        Log::warning("text '{}': font id {} ignored (must be 0..32767)", name(), id);
        return;
    }
    fontId_ = static_cast<std::int16_t>(id);
    boundsChanged();
}
void TextMesh::setBold(bool bold) {
    bold_ = bold;
    boundsChanged();
}

Vector2 TextMesh::unitSize(const FontMetrics& metrics) const {
    // A block measured at 300 x 240 with a line height of 120 gives 2.5 x 2, so a line of 0.5
    // units makes it 1.25 x 1.
    return metrics.measure(text_, fontId_, kMeasureSize, bold_) / metrics.lineHeight(fontId_, kMeasureSize);
}

TextMesh::Place TextMesh::place() const {
    if (placeKnown_) return place_;
    const Transform::Affine w = transform()->worldAffine();
    const Place p{w.tx, w.ty, lineHeight(w)};
    // When the place can't be kept, it is worked out afresh on the next call.
    if (placeKeepable()) {
        place_ = p;
        placeKnown_ = true;
    }
    return p;
}

bool TextMesh::drawBounds(Rect& worldBounds) const {
    // Written as a negated comparison so that a NaN line height is refused too.
    if (text_.empty() || !(place().line > 0)) return false;
    worldBounds = bounds();
    return true;
}

Rect TextMesh::bounds() const {
    const Place p = place();
    if (text_.empty() || !(p.line > 0)) return {p.x, p.y, 0, 0};
    return anchoredBox({p.x, p.y}, unitSize(RenderModule::current().fontMetrics()) * p.line, anchor_);
}

float TextMesh::glyphSize(float linePixels, const FontMetrics& metrics) const {
    // If the metrics give a line height of 120 at size 100, a line of 24 pixels holds glyphs of
    // size 20.
    return linePixels * kMeasureSize / metrics.lineHeight(fontId_, kMeasureSize);
}

float TextMesh::glyphPixels(float pixelsPerUnit, const FontMetrics& metrics) const {
    return glyphSize(place().line * pixelsPerUnit, metrics);
}

void TextMesh::draw(DrawList& out, const WorldView& view) const {
    if (text_.empty()) return;
    const Place p = place();
    const FontMetrics& metrics = view.fonts ? *view.fonts : RenderModule::current().fontMetrics();
    // fontSize of a run is the glyph size.
    float linePixels = p.line * view.pixelsPerUnitY;
    float glyphPixels = glyphSize(linePixels, metrics);
    if (!(glyphPixels >= DrawText::kMinReadablePixels)) return;  // a zoomed-out board's numbers cost nothing
    Color tint = color;
    // A fade limit at or below the readable minimum means no fade, which also keeps the divisor
    // below positive.
    if (fadeInPixels_ > DrawText::kMinReadablePixels) {
        // Halfway between the readable minimum and the fade limit the text has half its alpha;
        // from the limit on, min() holds it at full.
        const float shown = (glyphPixels - DrawText::kMinReadablePixels) /
                            (static_cast<float>(fadeInPixels_) - DrawText::kMinReadablePixels);
        tint.a *= std::min(shown, 1.f);
        if (!(tint.a > 0)) return;
    }
    Vector2 unit = unitSize(metrics);
    Rect world = anchoredBox({p.x, p.y}, unit * p.line, anchor_);
    // The world box decides visibility, before a run is built and its text copied.
    if (!view.sees(world.min(), world.max())) return;
    DrawText run;
    run.text = text_;
    run.fontId = fontId_;
    run.bold = bold_;
    run.color = tint;
    run.alignment = anchor_;
    run.fontSize = glyphPixels;
    // Only the anchor point goes through toScreen(). Width and height both scale with linePixels,
    // so the text keeps its proportions and stays upright.
    run.box = anchoredBox(view.toScreen({p.x, p.y}), unit * linePixels, anchor_);
    out.add(std::move(run));
}

void TextMesh::describe(nlohmann::json& out) const {
    out["text"] = text_;
    // Reports the colour as set, without the fade that draw() applies.
    auto c = color.toBytes();
    out["color"] = {c.r, c.g, c.b, c.a};
    out["sortingOrder"] = sortingOrder();
}

}  // namespace engine
