/*
 * Splits and trims text without copying it, and converts text to typed values without throwing.
 * The two parse functions do the strict number reading, and the int32 and float overloads of
 * convertText add the range check of the narrower type. Every failure returns false before the
 * output is written.
 */
#include "sdk/TextConvert.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace Tamber {

// The pieces are views into the caller's text, which must outlive them. Empty text gives one empty
// piece, and a trailing separator gives an empty last one.
std::vector<std::string_view> splitKeep(std::string_view text, char separator) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (true) {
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

bool parseInt64(std::string_view text, std::int64_t& out) {
    text = trimBlank(text);
    // std::from_chars does not accept a leading plus sign, so it is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    std::int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Overflow sets ec, and the end test refuses trailing characters such as the x in "12x".
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = v;
    return true;
}

bool parseDouble(std::string_view text, double& out) {
    text = trimBlank(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // std::from_chars also reads "inf" and "nan", which are refused here.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool convertText(std::string_view text, std::int32_t& out) {
    std::int64_t v = 0;
    // The value is read in 64 bits first, so 2147483648 is seen as too large rather than wrapped.
    if (!parseInt64(text, v) || v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max())
        return false;
    out = static_cast<std::int32_t>(v);
    return true;
}

bool convertText(std::string_view text, bool& out) {
    text = trimBlank(text);
    auto same = [&](std::string_view word) {
        if (text.size() != word.size()) return false;
        // Only the text is lowered, so word must be given in lower case.
        for (std::size_t i = 0; i < word.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
        return true;
    };
    if (same("true")) out = true;
    else if (same("false")) out = false;
    else return false;
    return true;
}

bool convertText(std::string_view text, float& out) {
    double v = 0;
    if (!parseDouble(text, v) || std::fabs(v) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(v);
    return true;
}

bool convertText(std::string_view text, std::string& out) {
    // Kept as it is, with blanks at either end; a caller that wants them gone trims first.
    out = std::string(text);
    return true;
}

}  // namespace Tamber
