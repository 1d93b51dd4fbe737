#pragma once
// A label: a string drawn inside the rectangle with a font size, colour, style, alignment and
// optional wrapping at the rectangle's width. With rich text on, <b> and <color> tags style parts of it.
// A text that does not fit its rectangle is drawn smaller (down to half its size) unless told not to.
#include <string>

#include "engine/render/TextAnchor.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class FontStyle { Normal, Bold };

class Text : public Graphic {
public:
    Text() { setColor(Color::black()); }

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size < 0 ? 0 : size; }
    int fontId() const { return fontId_; }
    void setFontId(int id) { fontId_ = id; }
    FontStyle fontStyle() const { return style_; }
    void setFontStyle(FontStyle s) { style_ = s; }
    bool bold() const { return style_ == FontStyle::Bold; }
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor a) { alignment_ = a; }
    bool wrap() const { return wrap_; }
    void setWrap(bool on) { wrap_ = on; }
    bool richText() const { return rich_; }
    void setRichText(bool on) { rich_ = on; }
    bool shrinkToFit() const { return shrink_; }
    void setShrinkToFit(bool on) { shrink_ = on; }
    static constexpr float kMinShrink = 0.5f;

    // The font size on screen in pixels: the size times the canvas scale, shrunk to fit the box.
    float shownPixelSize() const;
    // Size on screen of the text as drawn at shownPixelSize (wrapped at the box's width when wrapping).
    Vector2 shownPixelExtent() const;

    // The string as shown (tags removed when rich text is on).
    std::string displayedText() const;
    // Size the text needs at its font size (wrapped at the rectangle's width when wrapping).
    Vector2 preferredSize() const;

    void populate(DrawList& out, const std::optional<Rect>& clip) const override;
    void describe(nlohmann::json& out) const override;

private:
    void populateStyled(DrawList& out, const std::optional<Rect>& clip, const Rect& box, float scale) const;

    std::string text_;
    int fontSize_ = 14;
    int fontId_ = 0;
    FontStyle style_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    bool rich_ = true;
    bool shrink_ = true;
    struct FitCache {
        std::string text;
        float full = -1, width = -1, height = -1;
        const void* fonts = nullptr;
        float shown = 0;
    };
    mutable FitCache fit_;
};

}  // namespace engine
