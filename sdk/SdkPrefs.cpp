/*
 * Keeps the SDK's preferences in a map owned by an engine module, so they belong to the current
 * engine. A key holds either a number or text, whichever was written last.
 */
#include "sdk/SdkPrefs.h"

#include <map>
#include <variant>

#include "engine/core/Engine.h"

namespace Tamber {

namespace {

// Stand-in until the engine's preference store lands: values live for the engine's run.
struct PrefValues : engine::EngineModule {
    std::map<std::string, std::variant<float, std::string>> values;
};

PrefValues& prefs() { return engine::Engine::current().get<PrefValues>(); }

}  // namespace

// True for a key of either type, so a getter may still return its default.
bool SdkPrefs::hasKey(const std::string& key) { return prefs().values.count(key) > 0; }

float SdkPrefs::getFloat(const std::string& key, float def) {
    auto it = prefs().values.find(key);
    if (it == prefs().values.end()) return def;
    auto* f = std::get_if<float>(&it->second);
    // Nothing is converted: a key last written as text gives def here, even if the text reads as a
    // number.
    return f ? *f : def;
}

void SdkPrefs::setFloat(const std::string& key, float value) { prefs().values[key] = value; }

std::string SdkPrefs::getString(const std::string& key, const std::string& def) {
    auto it = prefs().values.find(key);
    if (it == prefs().values.end()) return def;
    auto* s = std::get_if<std::string>(&it->second);
    return s ? *s : def;
}

void SdkPrefs::setString(const std::string& key, const std::string& value) { prefs().values[key] = value; }

void SdkPrefs::save() {}

}  // namespace Tamber
