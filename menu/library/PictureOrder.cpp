/*
 * Turns a picture's name into the two text keys its sort compares, padding numbers with zeros so
 * that comparing characters orders them by value while they fit the width.
 */
#include "menu/library/PictureOrder.h"

namespace hueworks {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// At width 3, "a7b1234" becomes "a007b1234": a run already wider than the width is kept whole.
std::string fillDigitRuns(std::string_view text, std::size_t width) {
    std::string out;
    out.reserve(text.size() + width);
    for (std::size_t i = 0; i < text.size();) {
        if (!isDigit(text[i])) {
            out += text[i++];
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && isDigit(text[end])) ++end;
        if (end - i < width) out.append(width - (end - i), '0');
        out.append(text.substr(i, end - i));
        i = end;
    }
    return out;
}

}  // namespace

std::string PictureOrder::groupKey(std::string_view name) {
    return fillDigitRuns(name.substr(0, name.find('_')), 2);
}

std::string PictureOrder::numberKey(std::string_view name) {
    const auto first = name.find('_');
    // The empty key sorts ahead of all others.
    if (first == std::string_view::npos) return "";
    const auto rest = name.substr(first + 1);
    return fillDigitRuns(rest.substr(0, rest.find('_')), 3);
}

}  // namespace hueworks
