#pragma once
// The library's card for the picture of the day: its image (the progress image once started), the
// date and how far it is painted; a click opens it as a click on its day in the calendar does. It
// follows the date when the day changes while the home screen is open.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/daily/Today.h"
#include "menu/kit/MenuFrame.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace hueworks {

class TodayCard : public engine::Behaviour, public FramedLayout {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> thumb;
    engine::Ref<engine::Text> title, subtitle, action;
    engine::Ref<engine::GameObject> bar, tick, pill;
    engine::Ref<engine::Image> barFill;

    // "todayCard" at the top of the library screen; a calendar button may be added to it on the right.
    static TodayCard* build(engine::Transform* libraryRoot);

    // Reads the day's picture again and shows it.
    void refresh();
    void open();
    Today::Day shownDay() const { return day_; }
    void layOut(const MenuFrame& frame) override;

    // "January 15", or "Jan 15" for a narrow card.
    static std::string dayName(Today::Day day, bool shortMonth);

protected:
    void start() override;

private:
    Today::Day day_{};
    bool narrow_ = false;  // the landscape card, beside the tab strip
    bool started_ = false;
};

}  // namespace hueworks
