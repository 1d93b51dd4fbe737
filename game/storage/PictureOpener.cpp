#include "game/storage/PictureOpener.h"

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "game/storage/GameManager.h"

namespace hueworks {

using engine::FileSystem;

bool PictureOpener::isPlainName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

bool PictureOpener::ensureDefaultArts(const std::string& category) {
    if (!GameManager::instance || !isPlainName(category)) return false;
    const std::string target = GameManager::instance->pathStorageFolderPictureDefault + "/" + category;
    if (FileSystem::isDirectory(target)) return true;
    const std::string shipped = engine::Resources::root() + "/pictures/" + category;
    if (!FileSystem::isDirectory(shipped)) {
        engine::Log::warning("open: no shipped category '{}' under {}", category, shipped);
        return false;
    }
    // The copy goes to a sibling folder renamed into place, so an interrupted copy is not taken for a finished one.
    const std::string staging = target + ".copying";
    FileSystem::deleteDirectory(staging);
    if (!FileSystem::createDirectory(staging)) return false;
    for (const std::string& file : FileSystem::listFiles(shipped)) {
        if (file.size() < 4 || file.compare(file.size() - 4, 4, ".png") != 0) continue;
        auto bytes = FileSystem::readAllBytes(shipped + "/" + file);
        if (!bytes || !FileSystem::writeAllBytes(staging + "/" + file, *bytes)) {
            engine::Log::error("open: could not copy {} into {}", file, staging);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(staging, target, ec);
    if (ec) {
        engine::Log::error("open: could not move {} to {}: {}", staging, target, ec.message());
        return false;
    }
    return true;
}

void PictureOpener::ensureProgressFolder(const std::string& category) {
    const std::string progress = GameManager::instance->pathStorageFolderPictureProgress + "/" + category;
    if (FileSystem::isDirectory(progress)) return;
    // A category seen for the first time gets its lock list too, or the library would never write it.
    FileSystem::createDirectory(progress + "/RewardPicture");
    const std::string shipped = engine::Resources::root() + "/pictures/" + category + "/Locked";
    auto text = FileSystem::readAllText(shipped);
    if (!text) return;
    std::string out;
    std::size_t from = 0;
    for (;;) {  // every entry of the asset split on "\n" becomes one line, the last (empty) one included
        const std::size_t nl = text->find('\n', from);
        out += text->substr(from, nl == std::string::npos ? std::string::npos : nl - from);
        out += '\n';
        if (nl == std::string::npos) break;
        from = nl + 1;
    }
    FileSystem::writeAllText(progress + "/RewardPicture/Locked", out);
}

bool PictureOpener::open(const std::string& category, const std::string& pictureName) {
    if (!GameManager::instance) {
        engine::Log::error("open: no GameManager is running");
        return false;
    }
    if (!isPlainName(category) || !isPlainName(pictureName)) {
        engine::Log::error("open: '{}/{}' is not a picture name", category, pictureName);
        return false;
    }
    if (!ensureDefaultArts(category)) return false;
    GameManager& manager = *GameManager::instance;
    const std::string file = manager.pathStorageFolderPictureDefault + "/" + category + "/" + pictureName + ".png";
    if (!FileSystem::isFile(file)) {
        engine::Log::error("open: no picture {}", file);
        return false;
    }
    ensureProgressFolder(category);
    manager.setCurrentPicture(category, pictureName);
    return engine::Engine::current().scenes().loadScene(kColoringSceneIndex);
}

}  // namespace hueworks
