/*
 * Answers lock questions straight from the two list files, reading them on each call and keeping
 * nothing in memory, so an unlock shows in the next isLocked. Names are compared as whole lines,
 * case included.
 */
#include "game/storage/PictureLocks.h"

#include <algorithm>
#include <vector>

#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"
#include "game/storage/FileLimits.h"

namespace hueworks {

using engine::FileSystem;

namespace {

std::vector<std::string> linesOf(const std::string& path) {
    // A list that is missing counts as empty: without Locked no picture is locked, and without
    // Unlocked every line of Locked stays locked.
    auto lines =
        FileSystem::isFile(path) ? FileSystem::readAllLines(path, FileLimits::kPictureList) : std::nullopt;
    return lines ? std::move(*lines) : std::vector<std::string>{};
}

bool contains(const std::vector<std::string>& lines, const std::string& name) {
    return std::find(lines.begin(), lines.end(), name) != lines.end();
}

}  // namespace

bool PictureLocks::isLocked(const std::string& progressFolder, const std::string& pictureName) {
    const std::string folder = progressFolder + "/RewardPicture";
    return contains(linesOf(folder + "/Locked"), pictureName) &&
           !contains(linesOf(folder + "/Unlocked"), pictureName);
}

bool PictureLocks::unlock(const std::string& progressFolder, const std::string& pictureName) {
    const std::string path = progressFolder + "/RewardPicture/Unlocked";
    std::vector<std::string> unlocked = linesOf(path);
    // An already listed picture returns before any write, so repeated unlocks add no duplicate
    // lines.
    if (contains(unlocked, pictureName)) return true;
    unlocked.push_back(pictureName);
    if (FileSystem::writeAllLines(path, unlocked)) return true;
    engine::Log::error("Unlock file {} could not be written", path);
    return false;
}

}  // namespace hueworks
