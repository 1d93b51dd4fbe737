// Finished days and the streak: a day is finished once its picture is in its category's finished list,
// the finished-days file keeps it (a restart or a delete later does not take the tick away), bad lines
// count for nothing, and the streak runs back from today, or from yesterday while today is open.
#include <gtest/gtest.h>

#include <map>

#include "game/daily/DailyPicture.h"
#include "game/daily/DailyRecord.h"
#include "game/daily/FinishedDays.h"
#include "tests/game/support/GameFixture.h"

namespace {

using namespace std::chrono;
using hueworks::DailyPicture;
using hueworks::DailyRecord;
using hueworks::FinishedDays;
using hueworks_test::TempFolder;

local_days jan(unsigned d) {
    return local_days{year{2027} / 1 / day{d}};
}

class DailyRecordTest : public hueworks_test::GameTest {
protected:
    void SetUp() override { makeManager(false); }

    // Appends the day's picture to its category's finished list, as a finish does.
    void finishPictureOf(local_days day) {
        const auto picture = DailyPicture::of(day);
        ASSERT_TRUE(picture.has_value());
        const std::string path = user("ProgressArts/" + picture->category + "/DoneData/PictureDoneData");
        TempFolder::write(path, TempFolder::read(path) + picture->name + "\n");
    }
    std::string file() const { return TempFolder::read(user(FinishedDays::kFileName)); }
};

TEST_F(DailyRecordTest, ADayIsFinishedWithItsPictureAndTheFileKeepsIt) {
    finishPictureOf(jan(13));
    finishPictureOf(jan(14));
    const DailyRecord record = DailyRecord::load(jan(15));
    EXPECT_TRUE(record.finished(jan(13)));
    EXPECT_TRUE(record.finished(jan(14)));
    EXPECT_FALSE(record.finished(jan(15)));
    EXPECT_FALSE(record.finished(jan(12)));
    EXPECT_EQ(record.streak(), 2);  // today is still open
    EXPECT_EQ(file(), "2027-01-13\n2027-01-14\n");

    // Deleted in My Work: the picture leaves its finished list, the day keeps its tick.
    std::filesystem::remove_all(user("ProgressArts"));
    EXPECT_TRUE(DailyRecord::load(jan(15)).finished(jan(13)));
    EXPECT_EQ(DailyRecord::load(jan(15)).streak(), 2);
}

TEST_F(DailyRecordTest, APictureFinishedBeforeItsDayFinishesTheDayWhenItComes) {
    finishPictureOf(jan(20));
    EXPECT_FALSE(DailyRecord::load(jan(15)).finished(jan(20)));  // a future day is never finished
    EXPECT_EQ(file(), "");
    EXPECT_TRUE(DailyRecord::load(jan(20)).finished(jan(20)));
    EXPECT_EQ(file(), "2027-01-20\n");
}

TEST_F(DailyRecordTest, TheStreakCountsDaysInARowUpToToday) {
    struct Case {
        const char* file;
        int streak;
    };
    const Case cases[] = {
        {"", 0},
        {"2027-01-14\n", 1},                          // yesterday: today can still keep it
        {"2027-01-15\n", 1},                          // today alone
        {"2027-01-13\n2027-01-14\n2027-01-15\n", 3},  // today included
        {"2027-01-12\n2027-01-14\n", 1},              // a gap on the 13th
        {"2027-01-13\n", 0},                          // yesterday missed: broken
        {"2027-01-14\n2027-01-16\n", 1},              // a later run's day counts for nothing yet
        {"2027-01-13\nnot a date\n2027-01-14\n2027-01-14\n2027-1-15\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TempFolder::write(user(FinishedDays::kFileName), c.file);
        EXPECT_EQ(DailyRecord::load(jan(15)).streak(), c.streak);
    }
}

TEST(FinishedDays, ReadsSortedDaysOnceAndDropsBadLinesWhenWritten) {
    int rejected = 0;
    const auto days = FinishedDays::parse(
        {"2027-01-14", "", "2027-01-13", "2027-01-14", "14/01/2027", "2027-02-30"}, &rejected);
    EXPECT_EQ(rejected, 3);  // the empty line, the other format, a day that does not exist
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0], jan(13));
    EXPECT_EQ(FinishedDays::format(days), (std::vector<std::string>{"2027-01-13", "2027-01-14"}));
    TempFolder folder;
    EXPECT_TRUE(FinishedDays::read(folder / "missing").empty());
    ASSERT_TRUE(FinishedDays::write(folder / "FinishedDays", days));
    EXPECT_EQ(TempFolder::read(folder / "FinishedDays"), "2027-01-13\n2027-01-14\n");
    EXPECT_FALSE(FinishedDays::write(folder / "no/folder/FinishedDays", days));
}

}  // namespace
