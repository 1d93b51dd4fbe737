#pragma once
// Text helpers shared by the configuration readers: splitting that keeps empty pieces, blank
// trimming, and the conversions of a text value to a record field's type.
#include <fmt/format.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Tamber {

// Every piece between separators, empty ones included ("a==b" gives three pieces).
std::vector<std::string_view> splitKeep(std::string_view text, char separator);
// Without white space (blanks, tabs, carriage returns, ...) at either end.
std::string_view trimBlank(std::string_view text);

// False when the text is not a value of the type; the field is then unchanged.
bool convertText(std::string_view text, std::int32_t& out);  // engine::parseNumber
bool convertText(std::string_view text, bool& out);          // true/false, any case
bool convertText(std::string_view text, float& out);         // engine::parseNumber
bool convertText(std::string_view text, std::string& out);   // always

// Sets each field of a record that `values` names, converting its text; forEachField(record, f) calls
// f(name, field) for every field. False (with *error naming the value) at the first that does not convert.
template <typename Record, typename ForEachField>
bool assignFromText(Record& record, const std::map<std::string, std::string>& values, std::string* error,
                    ForEachField forEachField) {
    bool ok = true;
    forEachField(record, [&](const char* name, auto& field) {
        auto it = values.find(name);
        if (!ok || it == values.end()) return;
        if (!convertText(it->second, field)) {
            ok = false;
            if (error) *error = fmt::format("value '{}' of {} does not convert", it->second, name);
        }
    });
    return ok;
}

}  // namespace Tamber
