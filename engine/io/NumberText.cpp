#include "engine/io/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// The text without its blanks and a leading "+" (from_chars takes only "-"); empty when nothing is left.
std::string_view numberPart(std::string_view text) {
    constexpr std::string_view kBlank = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(kBlank);
    if (first == std::string_view::npos) return {};
    text = text.substr(first, text.find_last_not_of(kBlank) - first + 1);
    if (text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return {};
    }
    return text;
}

template <typename N>
bool parseWhole(std::string_view text, N& out) {
    text = numberPart(text);
    if (text.empty()) return false;
    N value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    if constexpr (std::is_floating_point_v<N>)
        if (!std::isfinite(value)) return false;
    out = value;
    return true;
}

}  // namespace

bool parseNumber(std::string_view text, int& out) {
    return parseWhole(text, out);
}

bool parseNumber(std::string_view text, std::int64_t& out) {
    return parseWhole(text, out);
}

bool parseNumber(std::string_view text, double& out) {
    return parseWhole(text, out);
}

bool parseNumber(std::string_view text, float& out) {
    // Read as a double, so a value too small for a float becomes 0 rather than an error.
    double value = 0;
    if (!parseWhole(text, value) || std::fabs(value) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(value);
    return true;
}

}  // namespace engine
