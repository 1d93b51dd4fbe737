#pragma once
// The key-value preference store: int, real and string values kept in memory and saved as one
// JSON object to a file, atomically. A value read with the wrong type gives the caller's default;
// the two real widths read each other (a double read as a float is rounded to the nearest float).
// A file that cannot be parsed, is too large or is not a file is logged, kept aside as <file>.corrupt and
// the store starts empty.
#include <map>
#include <mutex>
#include <string>
#include <variant>

#include "engine/core/EngineModule.h"

namespace engine {

class PreferenceStore : public EngineModule {
public:
    using Value = std::variant<int, float, double, std::string>;
    // A larger file is not read (logged, kept aside): the store holds small settings and records.
    static constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;

    // In memory only until open() binds a file.
    PreferenceStore() = default;
    explicit PreferenceStore(const std::string& path) { open(path); }
    // Saves unsaved changes, so a clean shutdown loses nothing.
    ~PreferenceStore() override;

    // Binds the file and replaces every value with what it holds (none when it is missing).
    void open(const std::string& path);
    bool isOpen() const;
    std::string path() const;
    // Set by Prefs when it opened this store in the data folder; it reopens it when that moves.
    bool followsDataFolder = false;

    int getInt(const std::string& key, int defaultValue = 0) const;
    float getFloat(const std::string& key, float defaultValue = 0.0f) const;
    double getDouble(const std::string& key, double defaultValue = 0.0) const;
    std::string getString(const std::string& key, const std::string& defaultValue = "") const;
    void setInt(const std::string& key, int value);
    // Non-finite values cannot be stored in the file and are refused (logged, value unchanged).
    void setFloat(const std::string& key, float value);
    void setDouble(const std::string& key, double value);
    void setString(const std::string& key, const std::string& value);

    bool hasKey(const std::string& key) const;
    void deleteKey(const std::string& key);
    void deleteAll();
    std::size_t size() const;

    // Writes the file now; false (logged) when it cannot. Without a file it only clears the dirty flag.
    bool save();
    bool dirty() const;

private:
    template <typename T>
    T get(const std::string& key, T defaultValue) const;
    template <typename T>
    T getReal(const std::string& key, T defaultValue) const;
    void set(const std::string& key, Value value);
    void load();
    void keepCopy(const std::string& text);

    mutable std::mutex mutex_;
    std::string path_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
};

}  // namespace engine
