#pragma once
// The calendar's day grid: one cell per day of the month, empty cells before the first and after
// the last so that weeks (Sunday first) fill whole rows of seven.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/core/Ref.h"
#include "menu/calendar/ButtonManager.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace hueworks {

class BodyManager : public engine::Behaviour {
public:
    engine::PrefabFactory dayCellTemplate;
    engine::PrefabFactory emptyCellTemplate;
    engine::Ref<engine::Transform> grid;  // the cells' parent; the object itself when unset
    std::vector<engine::Ref<engine::GameObject>> cells;

    // Rebuilds the grid for the month (1 to 12) of year.
    void Initialize(int year, int month, const ButtonManager::DayHandler& handler);

    // The cell values of a month: the day number, or 0 for an empty cell.
    static std::vector<int> cellValues(int year, int month);
};

}  // namespace hueworks
