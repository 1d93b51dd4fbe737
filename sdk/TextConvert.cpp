/*
 * Splits, trims and converts text for record fields. splitKeep and trimBlank return views into the
 * caller's text, so that text must outlive them, while the string conversion makes its own copy.
 */
#include "sdk/TextConvert.h"

#include <cctype>

#include "engine/io/NumberText.h"

namespace Tamber {

std::vector<std::string_view> splitKeep(std::string_view text, char separator) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (true) {
        // For "1.25" and '.', at is 1, giving "1", and the next round starts at 2 and ends with
        // "25". A trailing separator leaves start equal to the length, which substr accepts, so
        // the last piece is empty. Empty text gives one empty piece, never an empty list.
        std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            out.push_back(text.substr(start));
            return out;
        }
        out.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::string_view trimBlank(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    std::size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

bool convertText(std::string_view text, std::int32_t& out) {
    return engine::parseNumber(text, out);
}

bool convertText(std::string_view text, bool& out) {
    text = trimBlank(text);
    auto same = [&](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
        return true;
    };
    if (same("true"))
        out = true;
    else if (same("false"))
        out = false;
    else
        return false;
    return true;
}

bool convertText(std::string_view text, float& out) {
    return engine::parseNumber(text, out);
}

bool convertText(std::string_view text, std::string& out) {
    out = std::string(text);
    return true;
}

}  // namespace Tamber
