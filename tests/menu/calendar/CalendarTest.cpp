// The calendar: month grids, month steps and the screen answering taps through the event system.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "menu/calendar/BodyManager.h"
#include "menu/calendar/CalendarManager.h"
#include "menu/calendar/CalendarScreen.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace std::chrono;
using hueworks::BodyManager;
using hueworks::CalendarManager;

// One month's expected grid: cells counts the blanks too, and offset is the number of blanks
// before day 1, which is its weekday with Sunday as 0.
struct MonthCase {
    int year, month;
    std::size_t cells;
    int offset, days;
};

TEST(CalendarMonthGrid, CellsStartOnSundayAndFillWholeWeeks) {
    // The cell count is offset plus days rounded up to whole weeks: 6 + 31 = 37 needs 42 cells, 1
    // + 28 = 29 needs 35, and 0 + 28 fills 28 exactly.
    const MonthCase cases[] = {
        {2021, 2, 35, 1, 28},  // starts on a Monday
        {2015, 8, 42, 6, 31},  // 31 days from a Saturday: six weeks
        {2015, 2, 28, 0, 28},  // 28 days from a Sunday: no empty cell
        {2024, 2, 35, 4, 29},  // leap February
        {2000, 2, 35, 2, 29},  // a century leap year
        {1900, 2, 35, 4, 28},  // a century that is not (28 days from a Thursday)
    };
    for (const MonthCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
        const std::vector<int> v = BodyManager::cellValues(c.year, c.month);
        ASSERT_EQ(v.size(), c.cells);
        for (std::size_t i = 0; i < v.size(); ++i) {
            // Cells from offset up to offset + days hold the day number and the others 0. For
            // February 2021, cell 1 is day 1, cell 28 is day 28 and cell 29 is blank again.
            const int expected = static_cast<int>(i) >= c.offset && static_cast<int>(i) < c.offset + c.days
                                     ? static_cast<int>(i) - c.offset + 1
                                     : 0;
            EXPECT_EQ(v[i], expected) << "cell " << i;
        }
    }
    // A month outside 1 to 12 gives no cells at all; it does not roll over into another year.
    EXPECT_TRUE(BodyManager::cellValues(2021, 13).empty());
    EXPECT_TRUE(BodyManager::cellValues(2021, 0).empty());
}

// Builds a local time without a time zone, so the expected values do not depend on the machine's
// zone. The day must exist in the month: 31 April would silently become 1 May.
CalendarManager::DateTime at(int y, unsigned m, unsigned d, int hour = 0) {
    return local_days{year{y} / month{m} / day{d}} + hours{hour};
}

TEST(CalendarMonthSteps, KeepTheDayOrTakeTheShorterMonthsLast) {
    const auto march31 = at(2021, 3, 31, 15);
    // February 2021 has no 31st, so the day drops to 28 while the hour stays 15. The next step
    // back keeps 28, as the earlier 31 is not remembered.
    const auto feb = CalendarManager::addMonths(march31, -1);
    EXPECT_EQ(feb, at(2021, 2, 28, 15));
    EXPECT_EQ(CalendarManager::addMonths(feb, -1), at(2021, 1, 28, 15));  // 28 exists in January
    EXPECT_EQ(CalendarManager::addMonths(at(2024, 3, 31), -1), at(2024, 2, 29));
    EXPECT_EQ(CalendarManager::addMonths(at(2021, 1, 31), 1), at(2021, 2, 28));
    // Steps across New Year carry the year along in both directions.
    EXPECT_EQ(CalendarManager::addMonths(at(2021, 12, 15), 1), at(2022, 1, 15));
    EXPECT_EQ(CalendarManager::addMonths(at(2021, 1, 15), -1), at(2020, 12, 15));
    EXPECT_EQ(CalendarManager::monthTitle(2024, 3), "2024 March");
    EXPECT_EQ(CalendarManager::monthTitle(2015, 12), "2015 December");
}

class CalendarScreenTest : public testing_support::EngineTest {
protected:
    engine::GameObject* screen = nullptr;
    CalendarManager* calendar = nullptr;

    void SetUp() override {
        engine::RenderModule::current().setScreenSize(540, 960);
        screen = hueworks::buildCalendarScreen();
        calendar = screen->getComponent<CalendarManager>();
        screen->setActive(true);
        frames(2);
    }
    // A missing object, or one without Text, gives a marker string, so the comparison fails with a
    // readable message and no null is followed.
    std::string text(const char* path) {
        engine::GameObject* go = engine::GameObject::find(path);
        return go && go->getComponent<engine::Text>() ? go->getComponent<engine::Text>()->text()
                                                      : "<missing>";
    }
    // Press and release fall in separate frames, and the frames after the release let a rebuilt
    // grid lose its old cells. A failed assertion here leaves only this helper, not the calling
    // test.
    void tap(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        auto p = engine::UiQueries::screenPointOf(*go);
        ASSERT_TRUE(p.has_value());
        engine.input().queueMouseDown(0, *p);
        frames(1);
        engine.input().queueMouseUp(0, *p);
        frames(2);
    }
    engine::Transform* body() { return engine::GameObject::find("CalendarCanvas/Body")->transform(); }
};

TEST_F(CalendarScreenTest, OpensOnTheCurrentMonth) {
    const year_month_day today{floor<days>(CalendarManager::localNow())};
    EXPECT_EQ(text("CalendarCanvas/Header/title"),
              CalendarManager::monthTitle(static_cast<int>(today.year()),
                                          static_cast<int>(unsigned(today.month()))));
    EXPECT_EQ(
        static_cast<std::size_t>(body()->childCount()),
        BodyManager::cellValues(static_cast<int>(today.year()), static_cast<int>(unsigned(today.month())))
            .size());
}

TEST_F(CalendarScreenTest, MonthButtonsRebuildTheGridAndADayTapFillsTheLegend) {
    // Only the date is set here; the grid follows when the button steps one month back from it,
    // which turns 31 March into 28 February.
    calendar->targetDateTime = at(2021, 3, 31, 9);
    tap(engine::GameObject::find("CalendarCanvas/prevBtn"));
    EXPECT_EQ(text("CalendarCanvas/Header/title"), "2021 February");
    ASSERT_EQ(body()->childCount(), 35);  // the old month's cells are gone at the end of the frame
    EXPECT_EQ(body()->getChild(0)->gameObject()->name(), "EmptyCell");
    EXPECT_EQ(body()->getChild(1)->gameObject()->name(), "Day1");
    EXPECT_EQ(body()->getChild(29)->gameObject()->name(), "EmptyCell");

    tap(body()->getChild(7)->gameObject());  // Monday 1 February sits in cell 1, so cell 7 is day 7
    EXPECT_EQ(text("CalendarCanvas/Tail/legend"), "No challenge in 7");

    tap(engine::GameObject::find("CalendarCanvas/nextBtn"));
    tap(engine::GameObject::find("CalendarCanvas/nextBtn"));
    EXPECT_EQ(text("CalendarCanvas/Header/title"), "2021 April");
    EXPECT_EQ(body()->childCount(), 35);  // April 2021: 30 days from a Thursday
    // Thursday is column 4 with Sunday as 0, so cell 4 holds 1 April.
    tap(body()->getChild(4)->gameObject());
    EXPECT_EQ(text("CalendarCanvas/Tail/legend"), "No challenge in 1");

    tap(engine::GameObject::find("CalendarCanvas/closeBtn"));
    // Closing only deactivates the screen, so the pointer is still usable.
    EXPECT_FALSE(screen->activeSelf());
}

}  // namespace
