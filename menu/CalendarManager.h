#pragma once
// The calendar screen: a month title, the day grid, previous/next month buttons and a legend that
// answers a day tap. It holds no challenge data and keeps nothing on disk.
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
    static DateTime localNow();
    // "2024 March"
    static std::string monthTitle(int year, int month);

protected:
    void start() override;

private:
    void refreshTarget();
};

}  // namespace hueworks
