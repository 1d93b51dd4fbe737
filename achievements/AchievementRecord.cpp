/*
 * Reads and writes the achievement files as plain text lines. read() tells a missing file from a
 * damaged one and returns values only with Ok, so a caller can create the first and leave the
 * second alone; the list functions do without a status.
 */
#include "achievements/AchievementRecord.h"

#include "engine/io/FileSystem.h"
#include "engine/io/NumberText.h"
#include "engine/log/Log.h"
#include "game/storage/FileLimits.h"

namespace hueworks {

using engine::FileSystem;

AchievementRecord::Loaded AchievementRecord::read(const std::string& path) {
    Loaded out;
    if (!FileSystem::exists(path)) return out;
    auto lines = FileSystem::readAllLines(path, FileLimits::kAchievementRecord);
    // Set ahead of the checks, so each early return below reports Corrupt; Ok is set once the
    // lines have parsed and there is at least one.
    out.status = Status::Corrupt;
    if (!lines) {
        engine::Log::warning("Achievement record {} could not be read", path);
        return out;
    }
    for (std::size_t i = 0; i < lines->size(); ++i) {
        int value = 0;
        if (!engine::parseNumber((*lines)[i], value)) {
            engine::Log::warning("Achievement record {}: line {} is not a number; the file is left as it is",
                                 path, i + 1);
            // Drops the numbers read so far, so no partial record gets out.
            out.values.clear();
            return out;
        }
        out.values.push_back(value);
    }
    if (out.values.empty()) {
        engine::Log::warning("Achievement record {} is empty; the file is left as it is", path);
        return out;
    }
    out.status = Status::Ok;
    return out;
}

bool AchievementRecord::write(const std::string& path, const std::vector<int>& values) {
    std::vector<std::string> lines;
    lines.reserve(values.size());
    for (int v : values) lines.push_back(std::to_string(v));
    return FileSystem::writeAllLines(path, lines);
}

std::vector<int> AchievementRecord::initial(int maxLevel) {
    std::vector<int> values;
    // initial(3) gives 0, 1, 2, 3, where the 0 of the loop serves as the counter; a negative level
    // gives an empty list.
    for (int level = 0; level <= maxLevel; ++level) values.push_back(level);
    return values;
}

std::vector<std::string> AchievementRecord::readList(const std::string& path) {
    auto failure = engine::ReadFailure::Missing;
    auto lines = FileSystem::readAllLines(path, FileLimits::kPictureList, &failure);
    if (!lines) {
        // No file is the normal state before the first earned picture, so it is not logged.
        if (failure != engine::ReadFailure::Missing)
            engine::Log::warning("Earned-picture list {} could not be read", path);
        return {};
    }
    return *lines;
}

bool AchievementRecord::writeList(const std::string& path, const std::vector<std::string>& names) {
    return FileSystem::writeAllLines(path, names);
}

}  // namespace hueworks
