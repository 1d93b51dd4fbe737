#include "engine/render/TextMesh.h"

#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderModule.h"

namespace engine {

namespace {

// Measuring at a fixed pixel size and scaling keeps world bounds independent of any camera.
constexpr float kMeasureSize = 100.0f;

// The block's box with its anchor point at origin, for a block of the given size.
Rect anchoredBox(Vector2 origin, Vector2 size, TextAnchor anchor) {
    return {origin.x - horizontalFactor(anchor) * size.x, origin.y - verticalFactor(anchor) * size.y, size.x, size.y};
}

}  // namespace

float TextMesh::lineHeight() const {
    return static_cast<float>(fontSize) * characterSize / 10.0f * std::abs(transform()->lossyScale().y);
}

Vector2 TextMesh::unitSize() const {
    const FontMetrics& metrics = RenderModule::current().fontMetrics();
    std::size_t key = std::hash<std::string>{}(text) ^ (static_cast<std::size_t>(fontId) * 0x9E3779B97F4A7C15ULL) ^
                      (bold ? 0x5bd1e995U : 0);
    if (key != measuredKey_ || measuredWith_ != &metrics) {
        unitSize_ = metrics.measure(text, fontId, kMeasureSize, bold) / metrics.lineHeight(fontId, kMeasureSize);
        measuredKey_ = key;
        measuredWith_ = &metrics;
    }
    return unitSize_;
}

Rect TextMesh::bounds() const {
    Vector3 p = transform()->position();
    float line = lineHeight();
    if (text.empty() || !(line > 0)) return {p.x, p.y, 0, 0};
    return anchoredBox(p, unitSize() * line, anchor);
}

bool TextMesh::drawBounds(Rect& worldBounds) const {
    if (text.empty() || !(lineHeight() > 0)) return false;
    worldBounds = bounds();
    return true;
}

void TextMesh::draw(DrawList& out, const Camera& camera) const {
    float line = lineHeight();
    if (text.empty() || !(line > 0)) return;
    const FontMetrics& metrics = RenderModule::current().fontMetrics();
    // fontSize of a run is the glyph size; the metrics' line height includes the gap between lines.
    float linePixels = line * camera.pixelsPerUnitY();
    float glyphPixels = linePixels * kMeasureSize / metrics.lineHeight(fontId, kMeasureSize);
    if (!(glyphPixels >= DrawText::kMinReadablePixels)) return;  // a zoomed-out board's numbers cost nothing
    DrawText run;
    run.text = text;
    run.fontId = fontId;
    run.bold = bold;
    run.color = color;
    run.alignment = anchor;
    run.fontSize = glyphPixels;
    Vector3 screen = camera.worldToScreenPoint(transform()->position());
    run.box = anchoredBox({screen.x, screen.y}, unitSize() * linePixels, anchor);
    out.add(std::move(run));
}

void TextMesh::describe(nlohmann::json& out) const {
    out["text"] = text;
    auto c = color.toBytes();
    out["color"] = {c.r, c.g, c.b, c.a};
    out["sortingOrder"] = sortingOrder;
}

}  // namespace engine
