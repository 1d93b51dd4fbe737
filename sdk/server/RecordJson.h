#pragma once
// Message records as JSON. A record lists its fields in order (static constexpr auto fields()); they
// are written under their own names, absent values as null, floats by their shortest decimal text.
// Reading is strict about types (a member of the wrong type makes the whole record unreadable) and
// lenient about presence (a missing member keeps its default; unknown members are ignored).
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace com::tamber::sdk::message {

using Json = nlohmann::ordered_json;
// A JSON object of text → text whose members keep their order.
using TextMap = std::vector<std::pair<std::string, std::string>>;

template <typename T, typename M>
struct Field {
    const char* name;
    M T::*member;
};

template <typename T, typename M>
constexpr Field<T, M> field(const char* name, M T::*member) {
    return {name, member};
}

template <typename T>
concept Record = requires {
    T::fields();
};

// The float as a double with the same shortest decimal text (0.1f is written 0.1, not 0.100000001).
double shortestDouble(float value);

template <Record T>
Json toJson(const T& record);
// nullopt, with *why naming the member, when j is not a T.
template <Record T>
std::optional<T> fromJson(const Json& j, std::string* why = nullptr);

namespace detail {

template <typename V>
struct IsOptional : std::false_type {};
template <typename V>
struct IsOptional<std::optional<V>> : std::true_type {};
template <typename V>
struct IsVector : std::false_type {};
template <typename V>
struct IsVector<std::vector<V>> : std::true_type {};

template <typename V>
Json toJsonValue(const V& v) {
    if constexpr (Record<V>) {
        return toJson(v);
    } else if constexpr (IsOptional<V>::value) {
        return v ? toJsonValue(*v) : Json(nullptr);
    } else if constexpr (std::is_same_v<V, TextMap>) {
        Json o = Json::object();
        for (const auto& [k, value] : v) o[k] = value;
        return o;
    } else if constexpr (IsVector<V>::value) {
        Json a = Json::array();
        for (const auto& e : v) a.push_back(toJsonValue(e));
        return a;
    } else if constexpr (std::is_same_v<V, float>) {
        return Json(shortestDouble(v));
    } else {
        return Json(v);
    }
}

bool readInteger(const Json& j, std::int64_t min, std::int64_t max, std::int64_t& out);

template <typename V>
bool fromJsonValue(const Json& j, V& out, std::string& why) {
    if constexpr (Record<V>) {
        auto r = fromJson<V>(j, &why);
        if (r) out = std::move(*r);
        return r.has_value();
    } else if constexpr (IsOptional<V>::value) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        typename V::value_type value{};
        if (!fromJsonValue(j, value, why)) return false;
        out = std::move(value);
        return true;
    } else if constexpr (std::is_same_v<V, TextMap>) {
        if (!j.is_object()) return why = "expected an object of texts", false;
        TextMap map;
        for (const auto& [k, value] : j.items()) {
            if (!value.is_string()) return why = "member \"" + k + "\": expected a text", false;
            map.emplace_back(k, value.template get<std::string>());
        }
        out = std::move(map);
        return true;
    } else if constexpr (IsVector<V>::value) {
        if (!j.is_array()) return why = "expected an array", false;
        V list;
        for (std::size_t i = 0; i < j.size(); ++i) {
            typename V::value_type e{};
            if (!fromJsonValue(j[i], e, why)) return why = "element " + std::to_string(i) + ": " + why, false;
            list.push_back(std::move(e));
        }
        out = std::move(list);
        return true;
    } else if constexpr (std::is_same_v<V, std::string>) {
        if (!j.is_string()) return why = "expected a text", false;
        out = j.template get<std::string>();
        return true;
    } else if constexpr (std::is_same_v<V, bool>) {
        if (!j.is_boolean()) return why = "expected true or false", false;
        out = j.template get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<V>) {
        std::int64_t value = 0;
        if (!readInteger(j, std::numeric_limits<V>::min(), std::numeric_limits<V>::max(), value))
            return why = "expected a " + std::to_string(sizeof(V) * 8) + "-bit integer", false;
        out = static_cast<V>(value);
        return true;
    } else {
        static_assert(std::is_floating_point_v<V>);
        if (!j.is_number()) return why = "expected a number", false;
        out = static_cast<V>(j.template get<double>());
        return true;
    }
}

}  // namespace detail

template <Record T>
Json toJson(const T& record) {
    Json j = Json::object();
    std::apply([&](const auto&... f) { ((j[f.name] = detail::toJsonValue(record.*(f.member))), ...); },
               T::fields());
    return j;
}

template <Record T>
std::optional<T> fromJson(const Json& j, std::string* why) {
    std::string error;
    if (!j.is_object()) {
        if (why) *why = "expected an object";
        return std::nullopt;
    }
    T record{};
    const bool ok = std::apply(
        [&](const auto&... f) {
            auto one = [&](const auto& fd) {
                const auto it = j.find(fd.name);
                if (it == j.end()) return true;
                if (detail::fromJsonValue(*it, record.*(fd.member), error)) return true;
                error = std::string("member \"") + fd.name + "\": " + error;
                return false;
            };
            return (one(f) && ...);
        },
        T::fields());
    if (ok) return record;
    if (why) *why = error;
    return std::nullopt;
}

}  // namespace com::tamber::sdk::message
