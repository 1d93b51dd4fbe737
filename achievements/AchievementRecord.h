#pragma once
// The achievement files: a record (counter on line 1, unclaimed levels after it, one decimal per
// line) and an earned-picture list (one picture name per line). Read whole, written whole and atomically.
#include <string>
#include <vector>

namespace hueworks {

class AchievementRecord {
public:
    enum class Status { Missing, Corrupt, Ok };
    struct Loaded {
        Status status = Status::Missing;
        std::vector<int> values;  // line 1 at index 0
    };

    // A line that is not a decimal integer, or an empty file, reads as Corrupt (logged with the path).
    static Loaded read(const std::string& path);
    static bool write(const std::string& path, const std::vector<int>& values);
    // A fresh record: 0 (the counter), then levels 1 … maxLevel.
    static std::vector<int> initial(int maxLevel);

    // Empty when the file does not exist.
    static std::vector<std::string> readList(const std::string& path);
    static bool writeList(const std::string& path, const std::vector<std::string>& names);
};

}  // namespace hueworks
