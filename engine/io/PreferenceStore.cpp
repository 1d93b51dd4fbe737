/*
 * Holds typed settings in a map and moves them to and from one JSON file. open() binds a path and
 * has load() fill the map through fromJson(); the setters touch only the map and raise dirty_, and
 * save() turns the whole map back into a document. One mutex guards path, map and flag. It is not
 * recursive: load() and keepCopy() run while open() holds it, so neither may call a public method
 * that locks.
 */
#include "engine/io/PreferenceStore.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "engine/io/BoundedJson.h"
#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

using json = nlohmann::json;

// Integers keep JSON integer form and floats always carry a fraction or exponent, so the type
// survives the round trip; nlohmann prints enough digits for a float to come back exact.
json toJson(const PreferenceStore::Value& v) {
    // The alternative held picks the JSON kind. A float widens to double on the way, so 0.1f is
    // written as 0.10000000149011612 and narrows back to the same float.
    return std::visit([](const auto& x) { return json(x); }, v);
}

// An empty result means the store has no type for the value: a boolean, null, array, object, or an
// integer outside int.
std::optional<PreferenceStore::Value> fromJson(const json& j) {
    if (j.is_number_integer()) {
        auto wide = j.get<std::int64_t>();
        // Tested before the signed range, because a huge unsigned value wraps when read as int64:
        // 18446744073709551615 would arrive in wide as -1 and pass the check below.
        if (j.is_number_unsigned() && j.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<int>::max()))
            return std::nullopt;
        if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
            return std::nullopt;
        return PreferenceStore::Value(static_cast<int>(wide));
    }
    if (j.is_number_float()) {
        // Kept at full width: a float written earlier narrows back to itself, a double stays exact.
        double d = j.get<double>();
        if (!std::isfinite(d)) return std::nullopt;
        return PreferenceStore::Value(d);
    }
    if (j.is_string()) return PreferenceStore::Value(j.get<std::string>());
    return std::nullopt;
}

std::string dumpForFile(const json& doc, const std::string& path) {
    // The default dump is strict and throws on invalid UTF-8. Trying it first keeps the warning
    // for documents that need it, and the second dump lets one bad string cost its bad bytes, not
    // the whole save.
    try {
        return doc.dump(1, '\t');
    } catch (const json::type_error&) {
        Log::warning("preferences {}: a string is not valid UTF-8; its bad bytes are saved as U+FFFD", path);
        return doc.dump(1, '\t', false, json::error_handler_t::replace);
    }
}

}  // namespace

// dirty(), isOpen() and save() each take the mutex themselves, so it must not be held here. A
// store with no file has nowhere to save and is skipped.
PreferenceStore::~PreferenceStore() {
    if (dirty() && isOpen()) save();
}

void PreferenceStore::open(const std::string& path) {
    std::lock_guard lock(mutex_);
    path_ = path;
    // Cleared before load(), which returns early on a missing or unreadable file and would
    // otherwise leave the previous file's values in place. Changes not yet saved are dropped.
    values_.clear();
    dirty_ = false;
    load();
}

bool PreferenceStore::isOpen() const {
    std::lock_guard lock(mutex_);
    return !path_.empty();
}

std::string PreferenceStore::path() const {
    std::lock_guard lock(mutex_);
    return path_;
}

void PreferenceStore::load() {
    auto text = FileSystem::readAllText(path_, ReadLimit::own(kMaxFileBytes));  // a damaged one is kept aside
    if (!text) return;
    std::string why = "not a JSON object";
    auto parsed = parseBoundedJson(*text, &why, {.maxBytes = kMaxFileBytes});
    // A failed parse leaves a null document, so it takes the same branch as well-formed JSON that
    // is not an object, such as [1, 2]. The initial text of why is meant for that second case.
    json doc = parsed ? std::move(*parsed) : json();
    if (!doc.is_object()) {
        Log::error("preferences {} cannot be parsed ({}); starting empty", path_, why);
        FileSystem::keepAside(path_);
        return;
    }
    bool skipped = false;
    for (auto& [key, value] : doc.items()) {
        if (auto v = fromJson(value)) {
            values_.emplace(key, std::move(*v));
        } else {
            Log::warning("preferences {}: key '{}' holds an unsupported {} value; ignored", path_, key,
                         value.type_name());
            skipped = true;
        }
    }
    // Made from the raw text, not from the parsed document or the map, so the skipped values are
    // in the copy.
    if (skipped) keepCopy(*text);
}

// The values read stay in the store and the file, as the next save writes it, loses those it could not
// hold: the file as it was is kept beside it as <file>.corrupt (.corrupt.1, ...), never over an older one.
void PreferenceStore::keepCopy(const std::string& text) {
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    std::string aside = path_ + ".corrupt";
    // The name changes after each try: n = 1 tries .corrupt, n = 2 tries .corrupt.1, and n = 99
    // tries .corrupt.98, the last one.
    for (int n = 1; n < 100; ++n) {
        const auto made = FileSystem::createFile(aside, bytes);
        if (made == FileSystem::CreateResult::Created)
            return Log::warning("preferences {} has unsupported values; kept as {}", path_, aside);
        if (made == FileSystem::CreateResult::Failed) return;
        aside = path_ + ".corrupt." + std::to_string(n);
    }
}

// The stored type must match exactly; nothing is converted, so an int read as a string gives the
// default.
template <typename T>
T PreferenceStore::get(const std::string& key, T defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return defaultValue;
}

// Both widths are looked for because a value set as float is held as float until the file is read
// again, when fromJson() brings it back as double. An int is not converted: after setInt("a", 1),
// getFloat("a") gives the default.
template <typename T>
T PreferenceStore::getReal(const std::string& key, T defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const float* f = std::get_if<float>(&it->second)) return static_cast<T>(*f);
    if (const double* d = std::get_if<double>(&it->second)) {
        // Converting a double beyond float's range is undefined behaviour, so a stored 1e300 read
        // as float gives the default instead.
        if constexpr (std::is_same_v<T, float>)
            if (std::fabs(*d) > std::numeric_limits<float>::max()) return defaultValue;
        return static_cast<T>(*d);
    }
    return defaultValue;
}

int PreferenceStore::getInt(const std::string& key, int defaultValue) const {
    return get<int>(key, defaultValue);
}
float PreferenceStore::getFloat(const std::string& key, float defaultValue) const {
    return getReal<float>(key, defaultValue);
}
double PreferenceStore::getDouble(const std::string& key, double defaultValue) const {
    return getReal<double>(key, defaultValue);
}
std::string PreferenceStore::getString(const std::string& key, const std::string& defaultValue) const {
    return get<std::string>(key, defaultValue);
}

// Replaces the old value together with its type, and marks the store dirty even when the value is
// unchanged.
void PreferenceStore::set(const std::string& key, Value value) {
    std::lock_guard lock(mutex_);
    values_[key] = std::move(value);
    dirty_ = true;
}

void PreferenceStore::setInt(const std::string& key, int value) {
    set(key, value);
}
void PreferenceStore::setString(const std::string& key, const std::string& value) {
    set(key, value);
}
void PreferenceStore::setFloat(const std::string& key, float value) {
    // JSON has no form for NaN or infinity; the library would write null, which fromJson() cannot
    // take back.
    if (!std::isfinite(value)) {
        Log::warning("preference '{}': non-finite float {} refused", key, value);
        return;
    }
    set(key, value);
}
void PreferenceStore::setDouble(const std::string& key, double value) {
    if (!std::isfinite(value)) {
        Log::warning("preference '{}': non-finite double {} refused", key, value);
        return;
    }
    set(key, value);
}

bool PreferenceStore::hasKey(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return values_.count(key) != 0;
}

void PreferenceStore::deleteKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    // Deleting a key that is not there leaves the flag alone, so it causes no needless save.
    if (values_.erase(key)) dirty_ = true;
}

void PreferenceStore::deleteAll() {
    std::lock_guard lock(mutex_);
    // Tested before the clear, while the map can still tell whether there was anything to lose.
    if (!values_.empty()) dirty_ = true;
    values_.clear();
}

std::size_t PreferenceStore::size() const {
    std::lock_guard lock(mutex_);
    return values_.size();
}

bool PreferenceStore::dirty() const {
    std::lock_guard lock(mutex_);
    return dirty_;
}

bool PreferenceStore::save() {
    std::lock_guard lock(mutex_);
    if (path_.empty()) {
        dirty_ = false;
        return true;
    }
    // A bare file name has no folder to make, and a slash at position 0 means the root, which
    // already exists.
    auto slash = path_.find_last_of('/');
    if (slash != std::string::npos && slash > 0) FileSystem::createDirectory(path_.substr(0, slash));
    json doc = json::object();
    for (const auto& [key, value] : values_) doc[key] = toJson(value);
    if (!FileSystem::writeAllText(path_, dumpForFile(doc, path_) + "\n")) return false;
    // Reached only after a successful write. On failure the flag stays up, so a later save() or
    // the destructor tries again.
    dirty_ = false;
    return true;
}

}  // namespace engine
