#pragma once
// The preference keys the SDK layer keeps ("pref_time_install", the attribution device id), read
// and written through the engine's preference store.
#include <string>

namespace Tamber {

struct SdkPrefs {
    static bool hasKey(const std::string& key);
    static float getFloat(const std::string& key, float def);
    static void setFloat(const std::string& key, float value);
    static std::string getString(const std::string& key, const std::string& def);
    static void setString(const std::string& key, const std::string& value);
    static void save();
};

}  // namespace Tamber
