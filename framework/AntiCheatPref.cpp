/*
 * Keeps single preferences as encrypted text. Numbers are turned into text and go through
 * SetString and GetString, so encryption, the key prefix and the handling of unreadable values sit
 * in one place. A read that fails to decrypt or parse is logged and answered with the caller's
 * default.
 */
#include "framework/AntiCheatPref.h"

#include <charconv>

#include "engine/io/NumberText.h"
#include "engine/io/Prefs.h"
#include "engine/log/Log.h"
#include "framework/TripleDesCipher.h"

namespace TamberCommon {
namespace {

std::string storageKey(const std::string& key) {
    return std::string(AntiCheatPref::prefix) + key;
}

template <typename N>
N getNumber(const std::string& key, N def, const char* kind) {
    // The default travels as text too, so an absent entry parses back to it without logging an
    // error.
    const std::string text = AntiCheatPref::GetString(key, std::to_string(def));
    N value{};
    if (engine::parseNumber(text, value)) return value;
    engine::Log::error("AntiCheatPref: value of \"{}\" is not {} (\"{:.40}\"); using the default", key, kind,
                       text);
    return def;
}

}  // namespace

// An empty value is stored as empty text, which GetString takes for an absent entry and answers
// with the default.
void AntiCheatPref::SetString(const std::string& key, const std::string& value) {
    engine::Prefs::setString(storageKey(key), Encrypt(value));
}

std::string AntiCheatPref::GetString(const std::string& key, const std::string& def) {
    // The explicit optional picks the other overload; passing def itself would call this one again
    // without end.
    return GetString(key, std::optional<std::string>(def)).value_or(def);
}

std::optional<std::string> AntiCheatPref::GetString(const std::string& key, std::optional<std::string> def) {
    const std::string stored = engine::Prefs::getString(storageKey(key), "");
    if (stored.empty()) return def;
    try {
        return Decrypt(stored);
    } catch (const CipherError& e) {
        // Left in place: a later build with the right pass phrase can still read it.
        engine::Log::error("AntiCheatPref: cannot decrypt \"{}\": {}; using the default", key, e.what());
        return def;
    }
}

void AntiCheatPref::SetInt(const std::string& key, int value) {
    SetString(key, std::to_string(value));
}

void AntiCheatPref::SetFloat(const std::string& key, float value) {
    char buf[32];
    // to_chars gives the shortest text that reads back as the same float, such as "0.1". It writes
    // no terminator, so the string is built up to end.
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    SetString(key, ec == std::errc() ? std::string(buf, end) : std::to_string(value));
}

int AntiCheatPref::GetInt(const std::string& key, int def) {
    return getNumber(key, def, "an integer");
}

float AntiCheatPref::GetFloat(const std::string& key, float def) {
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, def);
    const std::string text = GetString(key, std::string(buf, ec == std::errc() ? end : buf));
    float value = 0;
    if (engine::parseNumber(text, value)) return value;
    engine::Log::error("AntiCheatPref: value of \"{}\" is not a number (\"{:.40}\"); using the default", key,
                       text);
    return def;
}

// key is the class's pass phrase here; in the Set and Get methods the parameter of the same name
// hides it.
std::string AntiCheatPref::Encrypt(const std::string& toEncrypt) {
    if (toEncrypt.empty()) return toEncrypt;
    return TripleDesCipher::encrypt(key, toEncrypt);
}

std::optional<std::string> AntiCheatPref::Decrypt(const std::string& toDecrypt) {
    if (toDecrypt.empty()) return std::nullopt;
    return TripleDesCipher::decrypt(key, toDecrypt);
}

}  // namespace TamberCommon
