#pragma once
// The preference store of the current engine: its file is <persistentDataPath>/prefs.json, opened on
// first use. Without a running engine every read gives the default and writes are dropped (logged).
#include <string>

namespace engine {

class Prefs {
public:
    static constexpr const char* kFileName = "prefs.json";

    static int getInt(const std::string& key, int defaultValue = 0);
    static void setInt(const std::string& key, int value);
    static float getFloat(const std::string& key, float defaultValue = 0.0f);
    static void setFloat(const std::string& key, float value);
    static double getDouble(const std::string& key, double defaultValue = 0.0);
    static void setDouble(const std::string& key, double value);
    static std::string getString(const std::string& key, const std::string& defaultValue = "");
    static void setString(const std::string& key, const std::string& value);
    static bool hasKey(const std::string& key);
    static void deleteKey(const std::string& key);
    static void deleteAll();
    static bool save();
};

}  // namespace engine
