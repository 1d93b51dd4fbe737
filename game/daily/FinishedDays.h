#pragma once
// The days of the calendar the player has finished: the user folder's "FinishedDays" file, one ISO
// date a line ("2027-01-15"), oldest first, each once, written whole. A missing file or a line that is
// not such a date means no finished day there; such lines are dropped at the next write.
#include <chrono>
#include <string>
#include <vector>

namespace hueworks {

class FinishedDays {
public:
    static constexpr const char* kFileName = "FinishedDays";

    // Sorted, each day once; *rejected counts the lines that are not dates.
    static std::vector<std::chrono::local_days> parse(const std::vector<std::string>& lines,
                                                      int* rejected = nullptr);
    static std::vector<std::string> format(const std::vector<std::chrono::local_days>& days);
    // Nothing for a missing file; bad lines are logged once, naming the file.
    static std::vector<std::chrono::local_days> read(const std::string& path);
    static bool write(const std::string& path, const std::vector<std::chrono::local_days>& days);
};

}  // namespace hueworks
