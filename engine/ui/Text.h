#pragma once
// A label: a string drawn inside the rectangle with a font size, colour, style, alignment and
// optional wrapping at the rectangle's width. With rich text on, <b> and <color> tags style parts of it.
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
};

}  // namespace engine
