#pragma once
// Builds the calendar screen (its own canvas over the home screen, hidden until opened) and the
// title-bar button that opens it.
namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace hueworks {

constexpr int kCalendarSortingOrder = 5;  // over the home screens, under the popups

// "CalendarCanvas": the month title between "prevBtn" and "nextBtn", the weekday row, the day grid
// ("Body", seven columns), the legend and "closeBtn". Returned hidden.
engine::GameObject* buildCalendarScreen();
// "calendarBtn" under parent (a title bar): shows the calendar screen.
engine::Button* addCalendarButton(engine::Transform* parent, engine::GameObject* calendarScreen);

}  // namespace hueworks
