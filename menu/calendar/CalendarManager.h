#pragma once
// The calendar screen: a month title, the day grid, previous/next month buttons and a legend line. Each
// day from the first the calendar offers up to today shows its picture of the day (ringed today, ticked
// once finished) and opens it when tapped; any other day answers in the legend that it has no
// challenge. The legend names the streak of finished days while there is one.
#include <chrono>
#include <string>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace hueworks {

class BodyManager;
class HeaderManager;
class TailManager;

class CalendarManager : public engine::Behaviour {
public:
    using DateTime = std::chrono::local_time<std::chrono::seconds>;

    engine::Ref<HeaderManager> headerManager;
    engine::Ref<BodyManager> bodyManager;
    engine::Ref<TailManager> tailManager;
    DateTime targetDateTime{};
    std::string cultureInfo;

    void Refresh(int year, int month);
    // "Prev" goes one month back; any other string one month forward.
    void OnGoToPreviousOrNextMonthButtonClicked(const std::string& param);
    void OnButtonClicked(const std::pair<std::string, std::string>& param);

    // Calendar month arithmetic: the day stays, or becomes the new month's last day when that is shorter.
    static DateTime addMonths(DateTime when, int months);
    // The run's local date and time (Today: the device's, or the one the run was given).
    static DateTime localNow();
    // "2024 March"
    static std::string monthTitle(int year, int month);
    // The legend while no day was tapped: the streak, or what a streak is made of.
    static std::string streakLine(int streak);

protected:
    void start() override;
    // Shown again: the days as the player's files have them now.
    void onEnable() override;

private:
    void refreshTarget();
    // Each day cell of the month on show: its name ("Day15"), its picture, ring and tick.
    void showDays(int year, int month);

    bool started_ = false;
};

}  // namespace hueworks
