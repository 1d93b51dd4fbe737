/*
 * Forwards static calls to the current engine's PreferenceStore. Each call goes through store(),
 * which finds the module, binds it to the data folder's file when needed and returns it, or null
 * when no engine runs; each caller tests for that null.
 */
#include "engine/io/Prefs.h"

#include "engine/core/Engine.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/io/FileSystem.h"
#include "engine/io/PreferenceStore.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// Runs again on each call and caches nothing, so a change of engine or data folder is noticed at
// the next access.
PreferenceStore* store() {
    if (!Engine::hasCurrent()) {
        Log::error("Prefs used with no engine running");
        return nullptr;
    }
    Engine& engine = Engine::current();
    // ApplicationInfo first: modules die newest first, so the store saves before a temporary data
    // folder is removed.
    auto& app = engine.get<ApplicationInfo>();
    auto& prefs = engine.get<PreferenceStore>();
    // Compared with the bound path below. A store opened elsewhere is returned as it is, whatever
    // its path; one opened here is returned only while the path still matches, and is otherwise
    // reopened.
    const std::string file = FileSystem::combine(app.persistentDataPath(), Prefs::kFileName);
    // A store this facade opened follows the data folder when the host moves it.
    if (prefs.isOpen() && !(prefs.followsDataFolder && prefs.path() != file)) return &prefs;
    if (prefs.isOpen()) Log::info("data folder changed; preferences now come from {}", file);
    prefs.open(file);
    // Marks the binding as made here. Without it a later move of the folder would go unnoticed,
    // since an open store without this mark is returned untouched.
    prefs.followsDataFolder = true;
    return &prefs;
}

}  // namespace

int Prefs::getInt(const std::string& key, int defaultValue) {
    auto* s = store();
    return s ? s->getInt(key, defaultValue) : defaultValue;
}

void Prefs::setInt(const std::string& key, int value) {
    if (auto* s = store()) s->setInt(key, value);
}

float Prefs::getFloat(const std::string& key, float defaultValue) {
    auto* s = store();
    return s ? s->getFloat(key, defaultValue) : defaultValue;
}

void Prefs::setFloat(const std::string& key, float value) {
    if (auto* s = store()) s->setFloat(key, value);
}

double Prefs::getDouble(const std::string& key, double defaultValue) {
    auto* s = store();
    return s ? s->getDouble(key, defaultValue) : defaultValue;
}

void Prefs::setDouble(const std::string& key, double value) {
    if (auto* s = store()) s->setDouble(key, value);
}

std::string Prefs::getString(const std::string& key, const std::string& defaultValue) {
    auto* s = store();
    return s ? s->getString(key, defaultValue) : defaultValue;
}

void Prefs::setString(const std::string& key, const std::string& value) {
    if (auto* s = store()) s->setString(key, value);
}

// False means either that the key is absent or that no engine runs.
bool Prefs::hasKey(const std::string& key) {
    auto* s = store();
    return s && s->hasKey(key);
}

void Prefs::deleteKey(const std::string& key) {
    if (auto* s = store()) s->deleteKey(key);
}

void Prefs::deleteAll() {
    if (auto* s = store()) s->deleteAll();
}

// False without an engine, as well as when the store cannot write its file.
bool Prefs::save() {
    auto* s = store();
    return s && s->save();
}

}  // namespace engine
