#pragma once
// Text placed in the world at its object's position. A line is fontSize · characterSize / 10 world
// units tall (scaled by the object's scale); anchor says which point of the text block sits on the
// position. Text is not rotated with its object.
#include <cstdint>
#include <string>

#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/TextAnchor.h"
#include "engine/render/WorldComponent.h"

namespace engine {

class FontMetrics;

class TextMesh : public WorldComponent {
public:
    Color color = Color::white();

private:
    float characterSize_ = 1;  // declared beside the colour so the fields pack without padding

public:
    const std::string& text() const { return text_; }
    void setText(std::string text);
    int fontSize() const { return fontSize_; }
    // Sizes outside 0..32767 are clamped.
    void setFontSize(int size);
    float characterSize() const { return characterSize_; }
    void setCharacterSize(float size);
    TextAnchor anchor() const { return anchor_; }
    void setAnchor(TextAnchor anchor);
    int fontId() const { return fontId_; }
    // Ids outside 0..32767 are refused with a warning (font ids are small indices).
    void setFontId(int id);
    bool bold() const { return bold_; }
    void setBold(bool bold);
    // Text that grows on screen as the camera closes in fades in instead of popping up: invisible below
    // DrawText::kMinReadablePixels glyph pixels, fully drawn from `pixels` on (0: no fade; at most 255).
    float fadeInPixels() const { return fadeInPixels_; }
    void setFadeInPixels(float pixels);

    // Height of one line in world units.
    float lineHeight() const;
    // The pixel size its glyphs draw at where a world unit is pixelsPerUnit pixels tall; below
    // DrawText::kMinReadablePixels the text is unreadable and not drawn.
    float glyphPixels(float pixelsPerUnit, const FontMetrics& metrics) const;
    // The world box the text block covers.
    Rect bounds() const;

    bool drawBounds(Rect& worldBounds) const override;
    void draw(DrawList& out, const WorldView& view) const override;
    void describe(nlohmann::json& out) const override;

protected:
    void forgetPlace() override { placeKnown_ = false; }

private:
    // Where the anchor sits in the world and how tall a line is there (kept while moves reach it).
    struct Place {
        float x, y, line;
    };
    Place place() const;
    // Block size for a line height of 1 (measured when needed: only readable, visible text draws).
    Vector2 unitSize(const FontMetrics& metrics) const;
    float lineHeight(const Transform::Affine& world) const;
    // Glyph size for a line of linePixels (the metrics' line height includes the gap between lines).
    float glyphSize(float linePixels, const FontMetrics& metrics) const;

    std::string text_;
    std::int16_t fontSize_ = 10;  // narrow, like the font id, so a number per grid cell stays small
    std::int16_t fontId_ = 0;
    TextAnchor anchor_ = TextAnchor::MiddleCenter;
    bool bold_ = false;
    std::uint8_t fadeInPixels_ = 0;
    mutable bool placeKnown_ = false;
    mutable Place place_{};
};

}  // namespace engine
