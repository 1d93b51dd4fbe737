#pragma once
// JSON that comes from a file, a peer or a setting, parsed with a bound on its size and nesting: a
// hostile document is refused with a reason instead of exhausting the stack (every later copy, compare
// or dump of a JSON value recurses) or the memory.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct JsonBounds {
    std::size_t maxBytes = std::size_t{1} << 20;
    int maxDepth = 64;  // containers inside containers; the game's own documents nest 4 deep at most
};

// The document, or nothing with *why saying what was wrong (too big, too deep, not JSON).
template <typename Json = nlohmann::json>
std::optional<Json> parseBoundedJson(std::string_view text, std::string* why = nullptr,
                                     JsonBounds bounds = {}) {
    auto fail = [&](std::string reason) {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    if (text.size() > bounds.maxBytes)
        return fail("larger than " + std::to_string(bounds.maxBytes) + " bytes");
    bool tooDeep = false;
    // The parser keeps its own stack; a discarded container costs nothing below it, so depth stays bounded.
    typename Json::parser_callback_t limit = [&](int depth, nlohmann::json::parse_event_t, Json&) {
        if (depth > bounds.maxDepth) tooDeep = true;
        return !tooDeep;
    };
    Json doc = Json::parse(text.data(), text.data() + text.size(), limit, /*allow_exceptions=*/false);
    if (tooDeep) return fail("nested deeper than " + std::to_string(bounds.maxDepth) + " levels");
    if (doc.is_discarded()) return fail("not valid JSON");
    return doc;
}

}  // namespace engine
