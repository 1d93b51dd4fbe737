// The picture of the day on the home scene, driven by clicks: a run dated 2027-01-15 after the pictures
// of the 13th and 14th were finished rings the 15th, shows pictures on the 1st to the 15th, ticks the 13th
// and 14th, names a two-day streak and opens the 10th's picture on a click; other days answer in the
// legend; the library's today card opens today's picture and the calendar's badge waits for it.
#include <gtest/gtest.h>

#include "engine/render/RenderModule.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/daily/DailyPicture.h"
#include "game/daily/Today.h"
#include "game/storage/LoadingScreen.h"
#include "game/storage/PictureLocks.h"
#include "menu/calendar/CalendarDay.h"
#include "menu/calendar/CalendarManager.h"
#include "menu/library/TodayCard.h"
#include "tests/menu/MenuFixture.h"

namespace {

using namespace std::chrono;
using hueworks::DailyPicture;
using hueworks::GameManager;
using hueworks::Today;
using hueworks_test::TempFolder;

local_days jan(unsigned d) {
    return local_days{year{2027} / 1 / day{d}};
}

class DailyCalendarTest : public menu_test::MenuTest {
protected:
    DailyCalendarTest() {
        engine::Screen::setSize(540, 960);
        engine.get<engine::RenderModule>().setScreenSize(540, 960);
        Today::fix(jan(15));
    }
    void finishPictureOf(local_days day) {
        const auto picture = DailyPicture::of(day);
        ASSERT_TRUE(picture.has_value());
        const std::string path = user("ProgressArts/" + picture->category + "/DoneData/PictureDoneData");
        TempFolder::write(path, TempFolder::read(path) + picture->name + "\n");
    }
    // A returning player's home, past the first tab selection.
    void openHome() {
        loadMenu();
        loadMenu();
        frames(15);
    }
    static engine::GameObject* object(const std::string& path) {
        engine::GameObject* go = engine::GameObject::findIn(path, false);
        EXPECT_NE(go, nullptr) << path;
        return go;
    }
    // Presses and releases at the object's centre, which must be on screen.
    void click(const std::string& path) {
        engine::GameObject* go = object(path);
        ASSERT_NE(go, nullptr);
        const engine::Rect r = static_cast<engine::RectTransform*>(go->transform())->worldRect();
        const engine::Vector2 p{r.x + r.width / 2, r.y + r.height / 2};
        ASSERT_TRUE(p.x > 0 && p.y > 0 && p.x < 540 && p.y < 960) << path << " is off screen";
        engine.input().queueMouseDown(0, p);
        frames(1);
        engine.input().queueMouseUp(0, p);
        frames(2);
    }
    static hueworks::CalendarDay* dayCell(unsigned d) {
        engine::GameObject* go = object("CalendarCanvas/Body/Day" + std::to_string(d));
        return go ? go->getComponent<hueworks::CalendarDay>() : nullptr;
    }
    static std::string legend() {
        return object("CalendarCanvas/Tail/legend")->getComponent<engine::Text>()->text();
    }
    static bool shownOpen(local_days day) {
        const auto picture = DailyPicture::of(day);
        return GameManager::instance && picture && GameManager::instance->category == picture->category &&
               GameManager::instance->pictureName == picture->name;
    }
};

TEST_F(DailyCalendarTest, AStreakOfTwoDaysAndAClickOnTheTenthOpensItsPicture) {
    finishPictureOf(jan(13));
    finishPictureOf(jan(14));
    openHome();
    EXPECT_TRUE(object("todayCard/calendarBtn/todayBadge")->activeSelf());  // today's is not finished
    click("todayCard/calendarBtn");
    ASSERT_TRUE(object("CalendarCanvas")->activeInHierarchy());
    EXPECT_EQ(object("CalendarCanvas/Header/title")->getComponent<engine::Text>()->text(), "2027 January");
    for (unsigned d = 1; d <= 31; ++d) {
        SCOPED_TRACE("day " + std::to_string(d));
        hueworks::CalendarDay* cell = dayCell(d);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->thumb->gameObject()->activeSelf(), d <= 15);
        EXPECT_EQ(cell->look().today, d == 15);
        EXPECT_EQ(cell->ring->color().a > 0, d == 15);
        EXPECT_EQ(cell->tick->activeSelf(), d == 13 || d == 14);
    }
    EXPECT_EQ(legend(), "Streak: 2 days in a row");
    click("CalendarCanvas/Body/Day10");
    frames(2);
    EXPECT_EQ(engine.scenes().activeScene()->name(), "GameScene");
    EXPECT_TRUE(shownOpen(jan(10)));
}

TEST_F(DailyCalendarTest, DaysWithoutAPictureAnswerInTheLegend) {
    openHome();
    click("todayCard/calendarBtn");
    EXPECT_EQ(legend(), "Finish a day's picture to start a streak");
    click("CalendarCanvas/Body/Day20");  // tomorrow and later have no picture yet
    EXPECT_EQ(legend(), "No challenge in 20");
    EXPECT_EQ(engine.scenes().activeScene()->name(), "GameMenu");
    // December 2025, before the first day the calendar offers.
    for (int i = 0; i < 13; ++i) click("CalendarCanvas/prevBtn");
    EXPECT_EQ(object("CalendarCanvas/Header/title")->getComponent<engine::Text>()->text(), "2025 December");
    EXPECT_FALSE(dayCell(5)->thumb->gameObject()->activeSelf());
    click("CalendarCanvas/Body/Day5");
    EXPECT_EQ(legend(), "No challenge in 5");
    click("CalendarCanvas/nextBtn");  // January 2026: the first month with pictures
    EXPECT_TRUE(dayCell(1)->thumb->gameObject()->activeSelf());
}

TEST_F(DailyCalendarTest, ALockedDaysPictureOpensFreeAndStaysUnlocked) {
    openHome();
    // The latest day of the calendar whose picture ships locked.
    local_days locked{};
    std::optional<DailyPicture::Picture> picture;
    for (local_days d = jan(15); d >= hueworks::DailySchedule::kFirstDay && !picture; d -= days{1}) {
        auto p = DailyPicture::of(d);
        if (p && hueworks::PictureLocks::isLocked(user("ProgressArts/" + p->category), p->name)) {
            picture = p;
            locked = d;
        }
    }
    ASSERT_TRUE(picture.has_value()) << "no locked picture in the calendar's days";
    click("todayCard/calendarBtn");
    auto* calendar = object("CalendarCanvas")->getComponent<hueworks::CalendarManager>();
    calendar->targetDateTime = locked + hours{12};
    const year_month_day ymd{locked};
    calendar->Refresh(static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())));
    frames(1);
    const std::size_t adsBefore = sdk->callsStartingWith("showRewarded").size();
    click("CalendarCanvas/Body/Day" + std::to_string(static_cast<unsigned>(ymd.day())));
    frames(2);
    EXPECT_EQ(engine.scenes().activeScene()->name(), "GameScene");
    EXPECT_TRUE(shownOpen(locked));
    EXPECT_EQ(sdk->callsStartingWith("showRewarded").size(), adsBefore);  // no ad for a day's picture
    EXPECT_FALSE(hueworks::PictureLocks::isLocked(user("ProgressArts/" + picture->category), picture->name));
    const std::string unlocked =
        TempFolder::read(user("ProgressArts/" + picture->category + "/RewardPicture/Unlocked"));
    EXPECT_NE(unlocked.find(picture->name + "\n"), std::string::npos);
}

TEST_F(DailyCalendarTest, TheTodayCardOpensTodaysPictureAndTheBadgeGoesWithItsFinish) {
    openHome();
    auto* card = engine::findObjectOfType<hueworks::TodayCard>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->subtitle->text(), "January 15 \xC2\xB7 A new picture");
    click("todayCard/todayBtn");
    frames(2);
    EXPECT_EQ(engine.scenes().activeScene()->name(), "GameScene");
    EXPECT_TRUE(shownOpen(jan(15)));

    finishPictureOf(jan(14));
    finishPictureOf(jan(15));
    hueworks::LoadingScreen::instance->gameObject()->setActive(false);  // the empty coloring scene leaves it
    openHome();
    EXPECT_FALSE(object("todayCard/calendarBtn/todayBadge")->activeSelf());
    EXPECT_FALSE(object("AchievementCanvas/TitleBlock/calendarBtn/todayBadge")->activeSelf());
    EXPECT_EQ(engine::findObjectOfType<hueworks::TodayCard>()->subtitle->text(),
              "January 15 \xC2\xB7 Finished");
    click("todayCard/calendarBtn");
    EXPECT_EQ(legend(), "Streak: 2 days in a row");
    EXPECT_TRUE(dayCell(15)->tick->activeSelf());

    // Midnight with the home screen open: the card and the badge move to the new day.
    Today::fix(jan(16));
    frames(70);
    EXPECT_EQ(engine::findObjectOfType<hueworks::TodayCard>()->shownDay(), jan(16));
    EXPECT_TRUE(object("todayCard/calendarBtn/todayBadge")->activeSelf());
}

}  // namespace
