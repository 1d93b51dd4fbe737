#pragma once
// The rich-text subset texts understand: <b>…</b> and <color=#RRGGBB[AA]>…</color> (or a colour name:
// red, green, blue, white, black, yellow, cyan, magenta, grey/gray, orange). Tags nest; an unknown or
// malformed tag stays in the text as written, a stray closing tag is dropped.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct TextSpan {
    std::string text;
    bool bold = false;
    std::optional<Color> color;  // none: the text's own colour
    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

namespace RichText {
std::vector<TextSpan> parse(std::string_view text);
// The text without its tags.
std::string strip(std::string_view text);
std::optional<Color> parseColor(std::string_view value);
}  // namespace RichText

}  // namespace engine
