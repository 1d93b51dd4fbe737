/*
 * Number helpers for the record conversion: float widening and bounded integer reads.
 */
#include "sdk/server/RecordJson.h"

#include <charconv>
#include <cstdlib>

namespace com::tamber::sdk::message {

double shortestDouble(float value) {
    char text[32];
    // Writes the shortest text that reads back as the same float, so 0.1f becomes 0.1 and not
    // 0.10000000149. One byte is kept for the terminator strtod needs.
    const auto end = std::to_chars(text, text + sizeof text - 1, value).ptr;
    *end = '\0';
    return std::strtod(text, nullptr);
}

namespace detail {

bool readInteger(const Json& j, std::int64_t min, std::int64_t max, std::int64_t& out) {
    // Unsigned values are compared as unsigned, since one above the int64 range would turn
    // negative if cast first.
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(max)) return false;
        out = static_cast<std::int64_t>(u);
        return true;
    }
    if (!j.is_number_integer()) return false;
    const auto v = j.get<std::int64_t>();
    if (v < min || v > max) return false;
    out = v;
    return true;
}

}  // namespace detail
}  // namespace com::tamber::sdk::message
