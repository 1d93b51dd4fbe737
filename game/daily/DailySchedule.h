#pragma once
// The daily draw. Each day from the first one offered gets one picture of the pool: the one with the
// lowest hash of the date and its name among those not drawn in the 364 days before, so no picture comes
// back within 365 days while the pool holds that many (with fewer, the longest unseen comes back first).
// A picture joins the draw on its `since` day, and a day's draw reads only the days before it: pictures
// that join later never change an earlier day. Days are drawn once, in order, as far as asked.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace hueworks {

struct DailyCandidate {
    std::string category, name;
    std::chrono::local_days since;  // the first day it may be drawn
};

class DailySchedule {
public:
    static constexpr std::chrono::local_days kFirstDay{std::chrono::year{2026} / 1 / 1};
    static constexpr int kWindow = 365;
    // Days past this many after the first have no picture (a clock set centuries ahead costs nothing).
    static constexpr int kMaxDays = 100 * 366;

    explicit DailySchedule(std::vector<DailyCandidate> pool);

    // The picture drawn for day; null before kFirstDay, past kMaxDays, or while no picture has joined.
    const DailyCandidate* pick(std::chrono::local_days day);
    const std::vector<DailyCandidate>& pool() const { return pool_; }

    // The draw's hash of a picture on a day: its name's hash mixed with the date's.
    static std::uint64_t score(std::uint64_t nameKey, std::chrono::local_days day);
    static std::uint64_t nameKey(const std::string& category, const std::string& name);

private:
    void drawUpTo(int dayIndex);
    int draw(int dayIndex) const;

    std::vector<DailyCandidate> pool_;  // sorted by category, then name
    std::vector<std::uint64_t> keys_;
    std::vector<int> joins_;      // day index each candidate joins on
    std::vector<int> lastDrawn_;  // day index each was last drawn on, or kNever
    std::vector<int> picks_;      // candidate of each day drawn so far, or -1
};

}  // namespace hueworks
