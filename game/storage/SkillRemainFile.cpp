/*
 * Loads and saves the two booster counts by line position. The path is passed in, and an empty one
 * from path() is carried through: read then gives nullopt and write gives false, neither touching
 * the disk.
 */
#include "game/storage/SkillRemainFile.h"

#include <vector>

#include "engine/io/FileSystem.h"
#include "engine/io/NumberText.h"
#include "engine/log/Log.h"
#include "game/storage/FileLimits.h"
#include "game/storage/GameManager.h"

namespace hueworks {

std::string SkillRemainFile::path() {
    if (!GameManager::instance) return {};
    return GameManager::instance->pathStorageFolderUserLocal + "/SkillRemain";
}

std::optional<SkillRemainFile::Counts> SkillRemainFile::read(const std::string& path) {
    if (path.empty()) return std::nullopt;
    const auto lines = engine::FileSystem::readAllLines(path, FileLimits::kSettings);
    if (!lines) return std::nullopt;
    Counts counts{kDefaultCount, kDefaultCount};
    // Each line is judged alone, so "5" followed by "x" gives 5 and 2. Lines after the second are
    // ignored.
    for (std::size_t i = 0; i < counts.size(); ++i) {
        int value = 0;
        if (i < lines->size() && engine::parseNumber((*lines)[i], value))
            counts[i] = value;
        else
            engine::Log::warning("{}: line {} is not a booster count; using {}", path, i + 1, kDefaultCount);
    }
    return counts;
}

bool SkillRemainFile::write(const std::string& path, const Counts& counts) {
    if (path.empty()) return false;
    // The folder may not exist before the first save. A slash at position 0 is skipped because the
    // parent would be an empty path.
    if (const auto slash = path.rfind('/'); slash != std::string::npos && slash > 0)
        engine::FileSystem::createDirectory(path.substr(0, slash));
    const bool ok =
        engine::FileSystem::writeAllLines(path, {std::to_string(counts[0]), std::to_string(counts[1])});
    if (!ok) engine::Log::error("Booster counts {} could not be written", path);
    return ok;
}

}  // namespace hueworks
