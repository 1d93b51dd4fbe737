#pragma once
// Single values kept encrypted in the engine's preference store under "anticheat_" + key, with the
// pass phrase of the build setting HUEWORKS_ANTICHEAT_PASSPHRASE (replaceable through `key`).
// A stored value that cannot be decrypted or parsed is logged and read as the caller's default.
#include <optional>
#include <string>
#include <string_view>

#include "BuildConfig.h"

namespace TamberCommon {

class AntiCheatPref {
public:
    inline static std::string key = HUEWORKS_ANTICHEAT_PASSPHRASE;
    static constexpr std::string_view prefix = "anticheat_";

    static void SetString(const std::string& key, const std::string& value);
    // Absent or empty → def; otherwise the decrypted text.
    static std::string GetString(const std::string& key, const std::string& def);
    static std::string GetString(const std::string& key, const char* def) {
        return GetString(key, std::string(def));
    }
    static std::optional<std::string> GetString(const std::string& key, std::optional<std::string> def);

    // Numbers are stored as their decimal text (shortest round-trip form for reals).
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static int GetInt(const std::string& key, int def);
    static float GetFloat(const std::string& key, float def);

    // "" is returned unchanged.
    static std::string Encrypt(const std::string& toEncrypt);
    // "" gives nothing; throws CipherError when the text is not a valid cipher text.
    static std::optional<std::string> Decrypt(const std::string& toDecrypt);
};

}  // namespace TamberCommon
