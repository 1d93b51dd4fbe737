/*
 * Turns tagged text into spans of uniform style. parse() collects plain characters in pending and,
 * at each recognised tag, flushes them with push() under the style in force before switching to
 * the new one. Style holds a bold depth and a stack of colours, which is how nested tags fall back
 * to the outer style when closed. strip() runs the same parse and joins the span texts, so both
 * agree on what counts as a tag.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <utility>

namespace engine::RichText {
namespace {

int hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct Style {
    int bold = 0;
    std::vector<Color> colors;
};

void push(std::vector<TextSpan>& out, std::string& pending, const Style& s) {
    if (pending.empty()) return;
    std::optional<Color> c = s.colors.empty() ? std::nullopt : std::optional<Color>(s.colors.back());
    // Extends the last span when the style is the same, so a tag pair around nothing does not
    // split the text.
    if (!out.empty() && out.back().bold == (s.bold > 0) && out.back().color == c)
        out.back().text += pending;
    else
        out.push_back({pending, s.bold > 0, c});
    pending.clear();
}

// Applies the tag at text[0] ('<' ... '>'); returns its length, or 0 when it is not a known tag.
std::size_t applyTag(std::string_view text, Style& s, bool& changed) {
    auto close = text.find('>');
    if (close == std::string_view::npos) return 0;
    std::string_view tag = text.substr(1, close - 1);
    changed = true;
    if (tag == "b") {
        ++s.bold;
    } else if (tag == "/b") {
        if (s.bold > 0) --s.bold;
    } else if (tag == "/color") {
        if (!s.colors.empty()) s.colors.pop_back();
    } else if (tag.starts_with("color=")) {
        std::string_view v = tag.substr(6);
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
            v = v.substr(1, v.size() - 2);
        auto c = parseColor(v);
        // A bad colour returns 0, which makes parse() keep the tag as text.
        if (!c) return 0;
        s.colors.push_back(*c);
    } else {
        changed = false;
        return 0;
    }
    return close + 1;
}

}  // namespace

std::optional<Color> parseColor(std::string_view v) {
    static const std::array<std::pair<std::string_view, Color>, 11> named = {{
        {"red", Color::red()},
        {"green", Color::green()},
        {"blue", Color::blue()},
        {"white", Color::white()},
        {"black", Color::black()},
        {"yellow", {1, 0.92f, 0.016f, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},
        {"grey", Color::gray()},
        {"gray", Color::gray()},
        {"orange", {1, 0.647f, 0, 1}},
    }};
    // Names are matched case-sensitively, while hex digits may be either case.
    for (const auto& [name, c] : named)
        if (v == name) return c;
    if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) return std::nullopt;
    std::array<float, 4> ch = {0, 0, 0, 1};
    // Seven characters give three channels and alpha stays 1; nine give four. #FF8000 becomes 1,
    // 128 / 255 and 0.
    for (std::size_t i = 0; i * 2 + 1 < v.size(); ++i) {
        int hi = hex(v[1 + i * 2]), lo = hex(v[2 + i * 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        ch[i] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    return Color{ch[0], ch[1], ch[2], ch[3]};
}

std::vector<TextSpan> parse(std::string_view text) {
    std::vector<TextSpan> out;
    std::string pending;
    Style style;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            Style next = style;
            bool changed = false;
            if (std::size_t n = applyTag(text.substr(i), next, changed); n > 0 && changed) {
                push(out, pending, style);
                style = std::move(next);
                i += n;
                continue;
            }
        }
        // Only one character is consumed, so after a stray < the very next character can still
        // open a valid tag.
        pending += text[i++];
    }
    push(out, pending, style);
    return out;
}

std::string strip(std::string_view text) {
    std::string out;
    for (const TextSpan& s : parse(text)) out += s.text;
    return out;
}

}  // namespace engine::RichText
