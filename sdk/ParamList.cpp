/*
 * Turns parameter values into text or JSON by visiting the variant, with special branches only
 * where the generic conversion would read differently.
 */
#include "sdk/ParamList.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace Tamber {

std::string paramText(const ParamValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            // bool needs its own branch because fmt would write "true" in lower case; numbers take
            // the last one, where 0.1f gives "0.1".
            if constexpr (std::is_same_v<T, std::string>)
                return v;
            else if constexpr (std::is_same_v<T, bool>)
                return v ? "True" : "False";
            else
                return fmt::format("{}", v);
        },
        value);
}

nlohmann::json paramsToJson(const ParamList& list) {
    // Created as an array so that an empty list dumps as [] and not as null.
    auto out = nlohmann::json::array();
    for (const ParamValue& value : list) {
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // A float goes through its shortest text so 0.1f reads 0.1, not 0.10000000149011612.
                if constexpr (std::is_same_v<T, float>)
                    out.push_back(std::stod(fmt::format("{}", v)));
                else
                    out.push_back(v);
            },
            value);
    }
    return out;
}

}  // namespace Tamber
