/*
 * Breaks text into lines and measures the resulting block, using only the lineWidth and lineHeight
 * a subclass supplies. layoutLines splits at newlines and passes each paragraph to wrapParagraph
 * when wrapping; that fills lines word by word and has fittingPrefix cut words too wide for a
 * line. measure runs the same layout, so its size agrees with the lines a caller gets for the same
 * arguments.
 */
#include "engine/render/FontMetrics.h"

#include <algorithm>

namespace engine {

namespace {

// Bytes 0x80 to 0xBF continue a character: 0xA9, the second byte of "é", masks to 0x80.
bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Byte length of the longest prefix of word (whole code points) that fits maxWidth; at least one character.
std::size_t fittingPrefix(const FontMetrics& m, std::string_view word, int fontId, float size, bool bold,
                          float maxWidth) {
    std::size_t best = 0;
    // Tries each prefix ending on a character boundary and stops at the first too wide, which
    // relies on width not shrinking as text grows. At 10 pixels a character and maxWidth 35,
    // "hello" gives 3. The word must not be empty, or the fallback below would return 1.
    for (std::size_t i = 1; i <= word.size(); ++i) {
        if (i < word.size() && isContinuation(static_cast<unsigned char>(word[i]))) continue;
        if (m.lineWidth(word.substr(0, i), fontId, size, bold) > maxWidth) break;
        best = i;
    }
    if (best == 0) {  // not even one character fits: take one anyway so the layout advances
        best = 1;
        while (best < word.size() && isContinuation(static_cast<unsigned char>(word[best]))) ++best;
    }
    return best;
}

void wrapParagraph(const FontMetrics& m, std::string_view para, int fontId, float size, bool bold,
                   float maxWidth, std::vector<std::string>& out) {
    std::string line;
    std::size_t pos = 0;
    // The <= lets an empty paragraph run once and yield its one empty line. At 10 pixels a
    // character and maxWidth 40, "hi abcdefgh xy" becomes "hi", "abcd", "efgh", "xy".
    while (pos <= para.size()) {
        std::size_t end = para.find(' ', pos);
        if (end == std::string_view::npos) end = para.size();
        std::string_view word = para.substr(pos, end - pos);
        // Leading spaces vanish because the line is still empty when they are met; runs of spaces
        // inside a line are kept.
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (m.lineWidth(candidate, fontId, size, bold) <= maxWidth || (line.empty() && word.empty())) {
            line = std::move(candidate);
        } else {
            if (!line.empty()) out.push_back(std::move(line));
            // A moved-from string has no guaranteed content, so it is emptied explicitly.
            line.clear();
            while (!word.empty() && m.lineWidth(word, fontId, size, bold) > maxWidth) {
                std::size_t cut = fittingPrefix(m, word, fontId, size, bold, maxWidth);
                if (cut >= word.size()) break;  // the last piece starts the next line
                out.emplace_back(word.substr(0, cut));
                word.remove_prefix(cut);
            }
            line = std::string(word);
        }
        pos = end + 1;
    }
    out.push_back(std::move(line));
}

}  // namespace

std::size_t utf8Length(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return !isContinuation(static_cast<unsigned char>(c)); }));
}

std::vector<std::string> FontMetrics::layoutLines(std::string_view text, int fontId, float fontSize,
                                                  bool bold, float maxWidth, bool wrap) const {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    // A final newline gives an empty last line, and empty text gives one empty line. With maxWidth
    // 0 or less, wrap has no effect.
    while (true) {
        std::size_t nl = text.find('\n', pos);
        std::string_view para =
            text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        if (wrap && maxWidth > 0)
            wrapParagraph(*this, para, fontId, fontSize, bold, maxWidth, lines);
        else
            lines.emplace_back(para);
        if (nl == std::string_view::npos) break;
        pos = nl + 1;
    }
    return lines;
}

Vector2 FontMetrics::measure(std::string_view text, int fontId, float fontSize, bool bold, float maxWidth,
                             bool wrap) const {
    // Without this, empty text would measure one line high.
    if (text.empty()) return {0, 0};
    auto lines = layoutLines(text, fontId, fontSize, bold, maxWidth, wrap);
    float width = 0;
    for (const auto& l : lines) width = std::max(width, lineWidth(l, fontId, fontSize, bold));
    return {width, lineHeight(fontId, fontSize) * static_cast<float>(lines.size())};
}

// Four characters at size 20 are 40 wide, or 44 in bold.
float EstimatedFontMetrics::lineWidth(std::string_view line, int, float fontSize, bool bold) const {
    return static_cast<float>(utf8Length(line)) * fontSize * (bold ? kBoldAdvance : kAdvance);
}

float EstimatedFontMetrics::lineHeight(int, float fontSize) const {
    return fontSize * kLineHeight;
}

}  // namespace engine
