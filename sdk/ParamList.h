#pragma once
// The flat parameter list of analytics and ad calls: key, value, key, value, ... Keys are turned
// into text; values keep their type (32/64-bit integers, floats, doubles, booleans, text).
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <variant>
#include <vector>

namespace Tamber {

using ParamValue = std::variant<std::int32_t, std::int64_t, float, double, bool, std::string>;
// An absent list and an empty one behave the same everywhere, so an empty vector stands for both.
using ParamList = std::vector<ParamValue>;

// The value's text as the services receive it: decimal integers, shortest round-trip floats,
// "True"/"False" for booleans, strings as they are.
std::string paramText(const ParamValue& value);
// The list as a JSON array, each value with its JSON type (console lines).
nlohmann::json paramsToJson(const ParamList& list);
// Even length and at least one pair: the rule by which loggers read key/value pairs.
inline bool hasPairs(const ParamList& list) {
    return !list.empty() && list.size() % 2 == 0;
}

}  // namespace Tamber
