// The user folder's "Settings" file and the preference store's file, read at every start.
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/io/PreferenceStore.h"
#include "fuzz/FuzzSupport.h"
#include "game/storage/GameManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ensureEngine();
    static hueworks::GameManager* manager = [] {
        auto* go = engine::GameObject::create("GameManager");
        return go->addComponent<hueworks::GameManager>();
    }();
    std::filesystem::create_directories(manager->pathStorageFolderUserLocal);
    fuzz::scratchFile(data, size, "User1/Settings");
    manager->getSetting();

    const std::string prefs = fuzz::scratchFile(data, size, "fuzz-prefs.json");
    {
        engine::PreferenceStore store(prefs);
        (void)store.getDouble("pref_time_install");
    }
    // A refused file is kept aside; clear them so the folder does not grow over millions of runs.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(fuzz::dataFolder(), ec))
        if (entry.path().filename().string().starts_with("fuzz-prefs.json.corrupt"))
            std::filesystem::remove(entry.path(), ec);
    return 0;
}
