// The daily draw: no repeat within 365 days (or within the pool's size when it is smaller), nothing
// before the first day, later pictures leave earlier days alone; and the shipped library's daily
// pictures, the same in every data folder.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/io/ApplicationInfo.h"
#include "game/catalogue/CategoryList.h"
#include "game/daily/DailyPicture.h"
#include "game/daily/DailySchedule.h"
#include "game/daily/Today.h"
#include "tests/game/support/GameFixture.h"

namespace {

using namespace std::chrono;
using hueworks::DailyCandidate;
using hueworks::DailyPicture;
using hueworks::DailySchedule;
using hueworks::Today;

constexpr local_days kFirst = DailySchedule::kFirstDay;

// Categories cycle through C0 to C6, and the running index ends every name, so no two candidates
// share an id: i = 9 gives C2/2_9. All of them join the draw on `since`.
std::vector<DailyCandidate> syntheticPool(int count, local_days since = kFirst) {
    std::vector<DailyCandidate> pool;
    for (int i = 0; i < count; ++i)
        pool.push_back(
            {"C" + std::to_string(i % 7), std::to_string(i / 7 + 1) + "_" + std::to_string(i), since});
    return pool;
}

std::string idOf(const DailyCandidate* c) {
    return c ? c->category + "/" + c->name : "<none>";
}

// The longest run of consecutive days from `from` without a repeat, up to `days`.
int daysWithoutRepeat(DailySchedule& schedule, local_days from, int days) {
    std::vector<std::string> seen;
    for (int i = 0; i < days; ++i) {
        const std::string id = idOf(schedule.pick(from + std::chrono::days{i}));
        // Only the 364 days before are compared, so a picture may return exactly 365 days later.
        // Day 400 is checked against days 36 to 399; day 35 may hold the same picture.
        for (int back = std::max(0, i - 364); back < i; ++back)
            if (seen[static_cast<std::size_t>(back)] == id) return i;
        seen.push_back(id);
    }
    return days;
}

TEST(DailySchedule, NoPictureComesBackWithin365DaysWhileThePoolHoldsThatMany) {
    struct Case {
        int pool;
        int window;  // the days every stretch of which is free of repeats
    };
    // A pool of 365 or more must give a full year without repeats, however large it is. A smaller
    // one can only promise its own size: 40 pictures give 40 different days in a row, and a single
    // picture comes back daily.
    for (const Case c : {Case{365, 365}, Case{460, 365}, Case{1000, 365}, Case{40, 40}, Case{1, 1}}) {
        SCOPED_TRACE("pool of " + std::to_string(c.pool));
        DailySchedule schedule(syntheticPool(c.pool));
        // Three years, every start: each window of c.window days holds c.window different pictures.
        std::vector<std::string> days;
        for (int i = 0; i < 3 * 365; ++i) days.push_back(idOf(schedule.pick(kFirst + std::chrono::days{i})));
        // The bound keeps every window whole. With 1095 days and a window of 365 the starts run 0,
        // 37, 74 and so on up to 703, as 740 + 365 would pass the end.
        for (std::size_t start = 0; start + c.window <= days.size(); start += 37) {
            const std::set<std::string> window(days.begin() + static_cast<std::ptrdiff_t>(start),
                                               days.begin() + static_cast<std::ptrdiff_t>(start + c.window));
            ASSERT_EQ(window.size(), static_cast<std::size_t>(c.window)) << "from day " << start;
        }
    }
}

TEST(DailySchedule, HasNothingBeforeTheFirstDayPastTheLastOrWithoutPictures) {
    DailySchedule schedule(syntheticPool(10));
    EXPECT_EQ(schedule.pick(kFirst - days{1}), nullptr);
    EXPECT_NE(schedule.pick(kFirst), nullptr);
    // Days count from 0 at kFirst, so an offset of kMaxDays is the first one past the range.
    EXPECT_EQ(schedule.pick(kFirst + days{DailySchedule::kMaxDays}), nullptr);
    DailySchedule empty({});
    EXPECT_EQ(empty.pick(kFirst + days{3}), nullptr);
    // A picture that joins later is not drawn before its day.
    DailySchedule late(syntheticPool(3, kFirst + days{10}));
    // Day 9 lies within the schedule's range, but all three candidates join on day 10, so there is
    // nothing to draw from yet.
    EXPECT_EQ(late.pick(kFirst + days{9}), nullptr);
    EXPECT_NE(late.pick(kFirst + days{10}), nullptr);
}

// Two schedules are compared day by day: one on 459 pictures, one on the same pictures plus 30
// that join on day 500.
TEST(DailySchedule, PicturesAddedLaterLeaveEveryEarlierDayAsItWas) {
    std::vector<DailyCandidate> pool = syntheticPool(459);
    DailySchedule before(pool);
    const local_days release = kFirst + days{500};
    for (DailyCandidate c : syntheticPool(30, release)) {
        // syntheticPool numbers from 0 again, so without the prefix these ids would equal ones
        // already in the pool: C0/1_0 becomes C0/9_1_0.
        c.name = "9_" + c.name;
        pool.push_back(c);
    }
    // In another order: the draw sorts its pool.
    std::reverse(pool.begin(), pool.end());
    DailySchedule after(pool);
    int changedAfterRelease = 0;
    for (local_days day = kFirst; day < release + days{365}; day += days{1}) {
        if (day < release) {
            ASSERT_EQ(idOf(before.pick(day)), idOf(after.pick(day))) << Today::format(day);
        } else {
            // The comparison adds 1 for a day on which the schedules differ. Differences are
            // allowed from the release day on, but not demanded of any single day.
            changedAfterRelease += idOf(before.pick(day)) != idOf(after.pick(day));
        }
    }
    EXPECT_GT(changedAfterRelease, 0);  // the new pictures do get drawn
    // The 1095 days run across day 500, so the rule must also hold where the pool grows from 459
    // to 489 pictures.
    EXPECT_EQ(daysWithoutRepeat(after, kFirst, 3 * 365), 3 * 365);
}

TEST(Today, ReadsAndWritesIsoDatesOnly) {
    EXPECT_EQ(Today::parse("2027-01-15"), local_days{year{2027} / 1 / 15});
    EXPECT_EQ(Today::parse("2028-02-29"), local_days{year{2028} / 2 / 29});
    // Some of these have the wrong shape (an unpadded month, a two-digit year, slashes, a trailing
    // space); others are well formed but name no real day, such as 29 February in 2027, which is
    // not a leap year.
    for (const char* bad : {"2027-02-29", "2027-13-01", "2027-00-10", "2027-1-15", "27-01-15", "2027-01-15 ",
                            "2027/01/15", "", "abcd-ef-gh", "2027-01-32"})
        EXPECT_FALSE(Today::parse(bad).has_value()) << bad;
    EXPECT_EQ(Today::format(local_days{year{2027} / 3 / 4}), "2027-03-04");
}

class DailyPictureTest : public hueworks_test::GameTest {};

TEST_F(DailyPictureTest, TheShippedLibraryGives365DifferentTabPicturesIn365Days) {
    // The last entry of the default list is taken off, so a daily picture from that category fails
    // the check below.
    const std::vector<std::string> tabs = [] {
        auto entries = hueworks::CategoryList::split(hueworks::CategoryList::kDefault);
        entries.pop_back();
        return entries;
    }();
    // With fewer than 365 pictures the year below could not be free of repeats, so a pool that is
    // too small is reported here first.
    ASSERT_GE(DailyPicture::shippedPool().size(), 365u);
    for (const local_days from : {kFirst, local_days{year{2027} / 1 / 1}, local_days{year{2026} / 7 / 19}}) {
        std::set<std::string> seen;
        for (int i = 0; i < 365; ++i) {
            const auto picture = DailyPicture::of(from + days{i});
            ASSERT_TRUE(picture.has_value());
            EXPECT_NE(std::find(tabs.begin(), tabs.end(), picture->category), tabs.end())
                << picture->category;
            seen.insert(picture->category + "/" + picture->name);
        }
        // The set drops duplicates, so one repeated picture would leave it at 364.
        EXPECT_EQ(seen.size(), 365u) << "from " << Today::format(from);
    }
}

TEST_F(DailyPictureTest, EveryDataFolderHasTheSamePictureOnTheSameDay) {
    // Filled before the second engine exists, so these are the answers given with the fixture's
    // own data folder.
    std::vector<std::string> here;
    for (int d = 1; d <= 15; ++d) {
        const auto p = DailyPicture::of(local_days{year{2027} / 1 / d});
        here.push_back(p ? p->category + "/" + p->name : "");
    }
    // Another engine on another data folder, the date fixed as --date does.
    hueworks_test::TempFolder otherData;
    engine::Engine other;
    other.get<engine::ApplicationInfo>().setPersistentDataPath(otherData.path());
    Today::fix(local_days{year{2027} / 1 / 15});
    for (int d = 1; d <= 15; ++d) {
        const auto p = DailyPicture::of(local_days{year{2027} / 1 / d});
        // A day without a picture is kept as an empty string on both sides, so it must be missing
        // in both folders to match. Days start at 1 and the vector at 0, hence d - 1.
        EXPECT_EQ(p ? p->category + "/" + p->name : "", here[static_cast<std::size_t>(d - 1)]) << d;
    }
    EXPECT_EQ(Today::date(), local_days{year{2027} / 1 / 15});
}

// Both ends of the range are included, and the day just outside each end is refused. Today is
// fixed first so that the result does not depend on the clock.
TEST_F(DailyPictureTest, OnlyDaysFromTheFirstUpToTodayAreOffered) {
    Today::fix(local_days{year{2027} / 1 / 15});
    EXPECT_TRUE(DailyPicture::offered(local_days{year{2027} / 1 / 15}));
    EXPECT_TRUE(DailyPicture::offered(kFirst));
    EXPECT_FALSE(DailyPicture::offered(local_days{year{2027} / 1 / 16}));
    EXPECT_FALSE(DailyPicture::offered(kFirst - days{1}));
}

// A good line is category/name, a space and an ISO date, and a carriage return at its end does no
// harm. Of the six lines, the empty one, the one without a date, 30 February and the one without a
// name are dropped; the other two keep their order.
TEST(DailySince, ReadsItsLinesAndLeavesOutTheBadOnes) {
    const auto since = DailyPicture::parseSince(
        "Animal/9_1 2027-06-01\n"
        "Flower/9_2 2027-06-02\r\n"
        "\n"
        "no date here\n"
        "Animal/9_3 2027-02-30\n"
        "Animal 2027-06-01\n");
    ASSERT_EQ(since.size(), 2u);
    EXPECT_EQ(since[0].category, "Animal");
    EXPECT_EQ(since[0].name, "9_1");
    EXPECT_EQ(since[0].since, local_days{year{2027} / 6 / 1});
    EXPECT_EQ(since[1].name, "9_2");
}

}  // namespace
