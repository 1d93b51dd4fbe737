/*
 * Draws one picture a day, strictly in day order, and keeps the results. A date becomes an index
 * from kFirstDay, drawUpTo fills picks_ as far as that index, and each result enters lastDrawn_
 * before the next day is drawn. The vectors keys_, joins_ and lastDrawn_ run parallel to pool_, so
 * pool_ must not be reordered after the constructor.
 */
#include "game/daily/DailySchedule.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace hueworks {

using namespace std::chrono;

namespace {

// Half the minimum, so that day - kNever still fits an int: on day 0 it is 1073741824, well over
// kWindow, while subtracting the full minimum would overflow.
constexpr int kNever = std::numeric_limits<int>::min() / 2;

// The SplitMix64 step. Unsigned arithmetic wraps, so a given input gives the same result on every
// platform; a changed constant or shift would reshuffle the days already shown.
std::uint64_t mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

}  // namespace

std::uint64_t DailySchedule::nameKey(const std::string& category, const std::string& name) {
    std::uint64_t h = 0xCBF29CE484222325ull;  // FNV-1a over "category/name"
    auto add = [&h](unsigned char c) { h = (h ^ c) * 0x100000001B3ull; };
    for (char c : category) add(static_cast<unsigned char>(c));
    add('/');
    for (char c : name) add(static_cast<unsigned char>(c));
    return h;
}

std::uint64_t DailySchedule::score(std::uint64_t key, local_days day) {
    return mix(key ^ mix(static_cast<std::uint64_t>(day.time_since_epoch().count())));
}

DailySchedule::DailySchedule(std::vector<DailyCandidate> pool) : pool_(std::move(pool)) {
    // Sorting brings duplicates together for unique, and makes the choice between equal scores
    // independent of the order the pool came in.
    std::sort(pool_.begin(), pool_.end(), [](const DailyCandidate& a, const DailyCandidate& b) {
        return std::tie(a.category, a.name) < std::tie(b.category, b.name);
    });
    pool_.erase(std::unique(pool_.begin(), pool_.end(),
                            [](const DailyCandidate& a, const DailyCandidate& b) {
                                return a.category == b.category && a.name == b.name;
                            }),
                pool_.end());
    for (const DailyCandidate& c : pool_) {
        keys_.push_back(nameKey(c.category, c.name));
        // A date before the first day counts as index 0: 2025-12-30 would give -2.
        joins_.push_back(std::max(0, static_cast<int>((c.since - kFirstDay).count())));
    }
    lastDrawn_.assign(pool_.size(), kNever);
}

const DailyCandidate* DailySchedule::pick(local_days day) {
    const auto index = (day - kFirstDay).count();
    // Checked before the narrowing to int and before any drawing, so a far-off date cannot grow
    // picks_.
    if (index < 0 || index >= kMaxDays) return nullptr;
    drawUpTo(static_cast<int>(index));
    const int chosen = picks_[static_cast<std::size_t>(index)];
    return chosen < 0 ? nullptr : &pool_[static_cast<std::size_t>(chosen)];
}

void DailySchedule::drawUpTo(int dayIndex) {
    while (static_cast<int>(picks_.size()) <= dayIndex) {
        const int day = static_cast<int>(picks_.size());
        const int chosen = draw(day);
        if (chosen >= 0) lastDrawn_[static_cast<std::size_t>(chosen)] = day;
        picks_.push_back(chosen);
    }
}

// The lowest score among the pictures joined and unseen for kWindow - 1 days; failing that, the one
// drawn longest ago (lowest score among equals).
int DailySchedule::draw(int day) const {
    const local_days date = kFirstDay + days{day};
    int best = -1, oldest = -1;
    std::uint64_t bestScore = 0, oldestScore = 0;
    for (std::size_t i = 0; i < pool_.size(); ++i) {
        if (joins_[i] > day) continue;
        const std::uint64_t s = score(keys_[i], date);
        // A picture drawn on day 0 is still held back on day 364 and free again on day 365.
        if (day - lastDrawn_[i] >= kWindow) {
            if (best < 0 || s < bestScore) best = static_cast<int>(i), bestScore = s;
        } else if (oldest < 0 || lastDrawn_[i] < lastDrawn_[static_cast<std::size_t>(oldest)] ||
                   (lastDrawn_[i] == lastDrawn_[static_cast<std::size_t>(oldest)] && s < oldestScore)) {
            oldest = static_cast<int>(i), oldestScore = s;
        }
    }
    // The longest unseen serves only when no picture is free; both are -1 when none has joined
    // yet.
    return best >= 0 ? best : oldest;
}

}  // namespace hueworks
