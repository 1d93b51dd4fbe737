#pragma once
// A record kept as encrypted JSON in the engine's preference store, loaded on first access and
// written (and flushed) by Save(). The storage key is EncryptUtils::Encrypt of the record's Pref
// name, fixed when the type is first used. T derives from BasePref<T> and provides
//   nlohmann::ordered_json toJson() const;      members in declaration order
//   void readJson(const nlohmann::ordered_json& j);  members not present keep their defaults
// A record without a Pref attribute has no key: it lives in memory only (logged once). The loaded record
// is the current engine's, as the preference store it comes from is: two engines never share one.
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/EngineModule.h"
#include "engine/io/BoundedJson.h"
#include "engine/io/Prefs.h"
#include "engine/log/Log.h"
#include "framework/EncryptUtils.h"
#include "framework/Pref.h"
#include "framework/TripleDesCipher.h"
#include "framework/TypeName.h"

namespace Tamber::Core::Pref {

template <typename T>
class BasePref {
public:
    virtual ~BasePref() = default;

    static T& Instance();
    static void Save();
    // Forgets the loaded record; the next Instance() reads storage again (a fresh start, in tests).
    static void Unload() {
        if (auto* loaded = engine::Engine::currentOrNull() ? &mInstance() : nullptr) loaded->reset();
    }
    static const std::optional<std::string>& prefName();

    // Runs once after the record is loaded.
    virtual void Init() {}

private:
    struct Loaded final : engine::EngineModule {
        std::unique_ptr<T> record;
    };
    static std::unique_ptr<T>& mInstance() { return engine::Engine::current().get<Loaded>().record; }
    static std::string load();
};

template <typename T>
const std::optional<std::string>& BasePref<T>::prefName() {
    static const std::optional<std::string> name = []() -> std::optional<std::string> {
        if constexpr (requires { T::prefAttribute.Name; }) {
            return TamberCommon::EncryptUtils::Encrypt(T::prefAttribute.Name);
        } else {
            engine::Log::warning("{} has no Pref attribute: it is kept in memory only",
                                 TamberCommon::fullTypeName<T>());
            return std::nullopt;
        }
    }();
    return name;
}

template <typename T>
std::string BasePref<T>::load() {
    const auto& key = prefName();
    if (!key) return "{}";
    const std::string stored = engine::Prefs::getString(*key, "");
    if (stored.empty()) return "{}";
    try {
        return TamberCommon::EncryptUtils::Decrypt(stored);
    } catch (const TamberCommon::CipherError& e) {
        // Nothing is repaired or deleted; the next Save() replaces it.
        engine::Log::error("{}: stored record cannot be decrypted ({}); starting from defaults",
                           TamberCommon::fullTypeName<T>(), e.what());
        return "{}";
    }
}

template <typename T>
T& BasePref<T>::Instance() {
    auto& instance = mInstance();
    if (instance) return *instance;
    std::string why = "not a JSON object";
    const auto json = engine::parseBoundedJson<nlohmann::ordered_json>(load(), &why);
    instance = std::make_unique<T>();
    if (json && json->is_object())
        instance->readJson(*json);
    else
        engine::Log::error("{}: stored record is refused ({}); starting from defaults",
                           TamberCommon::fullTypeName<T>(), why);
    instance->Init();
    return *instance;
}

template <typename T>
void BasePref<T>::Save() {
    if (!engine::Engine::currentOrNull()) return;  // nothing was loaded without an engine
    const auto& instance = mInstance();
    if (!instance) return;
    const auto& key = prefName();
    if (!key) return;
    const std::string json =
        instance->toJson().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    engine::Prefs::setString(*key, TamberCommon::EncryptUtils::Encrypt(json));
    engine::Prefs::save();
}

}  // namespace Tamber::Core::Pref
