#pragma once
// Text measurement for layout. The SDL host installs one backed by real fonts; the default
// estimates a fixed advance per character so layouts work the same headless.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    // Width in pixels of one line (no line breaks inside).
    virtual float lineWidth(std::string_view line, int fontId, float fontSize, bool bold) const = 0;
    // Distance between baselines of consecutive lines.
    virtual float lineHeight(int fontId, float fontSize) const = 0;

    // The text broken into lines: at "\n", and at spaces (or inside a long word) past maxWidth when wrapping.
    std::vector<std::string> layoutLines(std::string_view text, int fontId, float fontSize, bool bold,
                                         float maxWidth, bool wrap) const;
    // Size of the laid-out block (widest line x lines · lineHeight).
    Vector2 measure(std::string_view text, int fontId, float fontSize, bool bold, float maxWidth = 0,
                    bool wrap = false) const;
};

class EstimatedFontMetrics final : public FontMetrics {
public:
    static constexpr float kAdvance = 0.5f;  // of the font size, per character
    static constexpr float kBoldAdvance = 0.55f;
    static constexpr float kLineHeight = 1.2f;  // of the font size

    float lineWidth(std::string_view line, int fontId, float fontSize, bool bold) const override;
    float lineHeight(int fontId, float fontSize) const override;
};

// Characters (UTF-8 code points) in text; stray continuation bytes are not counted.
std::size_t utf8Length(std::string_view text);

}  // namespace engine
