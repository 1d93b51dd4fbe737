#pragma once
// A record stored as JSON through AntiCheatPref under its DataAttribute key. Init() loads it into
// INSTANCE (a stored JSON null leaves INSTANCE empty), Save() stores it without flushing the store.
// T provides toJson() / readJson() as for BasePref.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/io/BoundedJson.h"
#include "engine/log/Log.h"
#include "framework/AntiCheatPref.h"
#include "framework/DataAttribute.h"
#include "framework/TypeName.h"

namespace TamberCommon {

template <typename T>
class DataBase {
public:
    inline static std::unique_ptr<T> INSTANCE;
    std::string pref;  // cached storage key

    virtual ~DataBase() = default;

    static void Init();
    static void Save();
    // The DataAttribute key; "" (not cached, logged) when T has none.
    std::string Pref();
    virtual void InitData() {}
};

template <typename T>
std::string DataBase<T>::Pref() {
    if (!pref.empty()) return pref;
    if constexpr (requires { T::dataAttribute.pref; }) {
        pref = T::dataAttribute.pref;
        return pref;
    } else {
        engine::Log::error("Cannot find atrtribute: {}", fullTypeName<T>());
        return {};
    }
}

template <typename T>
void DataBase<T>::Init() {
    INSTANCE = std::make_unique<T>();
    const auto stored = AntiCheatPref::GetString(INSTANCE->Pref(), std::nullopt);
    if (stored) {
        std::string why = "not a JSON object";
        const auto json = engine::parseBoundedJson<nlohmann::ordered_json>(*stored, &why);
        if (json && json->is_null()) {
            INSTANCE.reset();
        } else if (json && json->is_object()) {
            auto loaded = std::make_unique<T>();
            loaded->readJson(*json);
            INSTANCE = std::move(loaded);
        } else {
            engine::Log::error("{}: stored record is refused ({}); starting from defaults", fullTypeName<T>(),
                               why);
        }
    }
    if (INSTANCE) INSTANCE->InitData();
}

template <typename T>
void DataBase<T>::Save() {
    if (!INSTANCE) return;
    AntiCheatPref::SetString(
        INSTANCE->Pref(),
        INSTANCE->toJson().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

}  // namespace TamberCommon
