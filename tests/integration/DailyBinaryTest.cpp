// The picture of the day through the real program: --date, the driver's daily and open-daily, and a
// run dated 2027-01-15 after the pictures of the 13th and 14th were finished, played by clicks.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "tests/game/support/TempFolder.h"
#include "tests/integration/RunProgram.h"

namespace {

using hueworks_test::TempFolder;
using integration::runProgram;

// Starts the program with a fixed date and checks which picture belongs to which day. The daily
// command prints a line of date, category and name, which dailyLines collects and pictureIn
// splits. The streak test chains two runs on one data folder: the first tells it the pictures, the
// test then marks two as finished on disk, and the second run plays the calendar.
struct DayPicture {
    std::string category, name;
};

// Asks for both end days and those between in a single run, padding the day to two digits: 9
// becomes 2027-01-09. A failed run is reported but its output is still returned, so callers check
// the number of lines.
std::string dailyLines(const std::string& dataDir, int firstDay, int lastDay) {
    std::string script;
    for (int d = firstDay; d <= lastDay; ++d)
        script += "daily 2027-01-" + std::string(d < 10 ? "0" : "") + std::to_string(d) + "\n";
    auto r =
        runProgram({"--headless", "--date", "2027-01-15", "--data-dir", dataDir, "--script", "-"}, script);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return r.out;
}

// Splits at white space and drops the date. Fields absent from a short line stay empty.
DayPicture pictureIn(const std::string& line) {
    std::istringstream in(line);
    std::string date;
    DayPicture p;
    in >> date >> p.category >> p.name;
    return p;
}

TEST(DailyBinary, EveryDataFolderNamesTheSamePicturesForTheSameDays) {
    // Two separate folders, so the runs can agree only if the choice does not depend on saved
    // data.
    TempFolder one, two;
    const std::string first = dailyLines(one.path(), 1, 15), second = dailyLines(two.path(), 1, 15);
    EXPECT_EQ(first, second);
    std::istringstream lines(first);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        ++count;
        const DayPicture p = pictureIn(line);
        // The line's position gives the expected day: the seventh must start with 2027-01-07.
        EXPECT_EQ(line.substr(0, 10),
                  "2027-01-" + std::string(count < 10 ? "0" : "") + std::to_string(count));
        EXPECT_TRUE(std::filesystem::exists(std::string(HUEWORKS_TESTS_DIR) + "/../assets/pictures/" +
                                            p.category + "/" + p.name + ".png"))
            << line;
    }
    // Without this count, two equally empty outputs would pass.
    EXPECT_EQ(count, 15);
}

TEST(DailyBinary, BadDatesAndDaysNotOfferedFail) {
    TempFolder data;
    // Well formed, but not a day in the calendar. A refused option ends with exit code 2, while a
    // script command that fails, as in the next two runs, ends with 1.
    auto r = runProgram({"--headless", "--date", "2027-02-30", "--data-dir", data.path(), "--script", "-"},
                        "quit\n");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("--date: expected a date YYYY-MM-DD"), std::string::npos) << r.err;
    r = runProgram({"--headless", "--date", "2027-01-15", "--data-dir", data.path(), "--script", "-"},
                   "daily 2025-12-31\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("no picture of the day on 2025-12-31"), std::string::npos) << r.err;
    // One day after the run's own date, so the calendar does not offer it yet.
    r = runProgram({"--headless", "--date", "2027-01-15", "--data-dir", data.path(), "--script", "-"},
                   "open-daily 2027-01-16\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("the calendar offers no picture on 2027-01-16 (today is 2027-01-15)"),
              std::string::npos)
        << r.err;
}

TEST(DailyBinary, ARunDatedTheFifteenthShowsTheStreakAndOpensTheTenthByAClick) {
    TempFolder data;
    std::istringstream lines(dailyLines(data.path(), 10, 14));
    std::vector<DayPicture> days;  // the 10th to the 14th
    for (std::string line; std::getline(lines, line);) days.push_back(pictureIn(line));
    // Stops here on a short list, since days[0], days[3] and days[4] are used below.
    ASSERT_EQ(days.size(), 5u);
    for (const DayPicture& p : {days[3], days[4]}) {  // finished before this run
        const std::string done = data / ("User1/ProgressArts/" + p.category + "/DoneData/PictureDoneData");
        // Writes back the old content plus one name: if both pictures share a category they share
        // this file, and the first must survive the second.
        TempFolder::write(done, TempFolder::read(done) + p.name + "\n");
    }
    // The 13th and 14th are ticked and the 12th is not, which makes a streak of 2; today's
    // unfinished picture does not break it. The 16th lies ahead and shows no thumbnail.
    const std::string script =
        "until-scene GameMenu 10\n"
        "wait 0.5\n"
        "expect todayCard/calendarBtn/todayBadge active\n"
        "click todayCard/calendarBtn\n"
        "frames 5\n"
        "expect CalendarCanvas/Body/Day15/Thumb active\n"
        "expect CalendarCanvas/Body/Day1/Thumb active\n"
        "expect CalendarCanvas/Body/Day16/Thumb inactive\n"
        "expect CalendarCanvas/Body/Day13/Tick active\n"
        "expect CalendarCanvas/Body/Day14/Tick active\n"
        "expect CalendarCanvas/Body/Day12/Tick inactive\n"
        "expect-text CalendarCanvas/Tail/legend \"Streak: 2 days in a row\"\n"
        "screenshot " +
        (data / "calendar.png") +
        "\n"
        "click CalendarCanvas/Body/Day10\n"
        "until-scene GameScene 5\n"
        "wait 1\n"
        "quit\n";
    auto r = runProgram({"--headless", "--screen", "540x960", "--date", "2027-01-15", "--data-dir",
                         data.path(), "--script", integration::writeTempFile("daily-streak.txt", script)});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Opening a picture leaves a progress file under its own name, which shows that the click on
    // Day10 reached the 10th's picture.
    EXPECT_TRUE(std::filesystem::exists(
        data / ("User1/ProgressArts/" + days[0].category + "/" + days[0].name + ".png")))
        << "the 10th's picture " << days[0].category << "/" << days[0].name << " was not opened";
    // The test wrote only picture names, so the program worked out these dates itself. The 10th
    // was opened but not finished and is absent.
    EXPECT_EQ(TempFolder::read(data / "User1/FinishedDays"), "2027-01-13\n2027-01-14\n");
    integration::PngPicture shot;
    EXPECT_TRUE(integration::readPng(data / "calendar.png", shot));
}

}  // namespace
