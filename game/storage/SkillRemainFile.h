#pragma once
// The booster stock file "<user folder>/SkillRemain": two lines, bombs then paint buckets. Every reader
// of the file goes through here, so an unreadable entry means the same everywhere: the new player's 2,
// written back cleanly by the next save.
#include <array>
#include <optional>
#include <string>

namespace hueworks {

struct SkillRemainFile {
    static constexpr int kDefaultCount = 2;
    using Counts = std::array<int, 2>;  // SkillReward: 0 bomb, 1 paint bucket

    // The file of the current user folder ("" without a settings manager).
    static std::string path();
    // nullopt when the file is missing; a missing or non-numeric line gives 2 (logged with the path).
    static std::optional<Counts> read(const std::string& path);
    static bool write(const std::string& path, const Counts& counts);
};

}  // namespace hueworks
