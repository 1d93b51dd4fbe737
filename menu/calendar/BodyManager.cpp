/*
 * Turns a month into a flat list of cell values and builds a grid cell for each, replacing the
 * previous month's cells. cellValues() does the date arithmetic without touching the scene, so
 * CalendarManager can call it again to learn which day an entry of cells stands for.
 */
#include "menu/calendar/BodyManager.h"

#include <chrono>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace hueworks {

std::vector<int> BodyManager::cellValues(int year, int month) {
    using namespace std::chrono;
    const year_month ym{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)}};
    // Month 0 or 13 gives an empty list, which makes Initialize() log a warning and leave the grid
    // without cells.
    if (!ym.ok()) return {};
    const int days = static_cast<int>(static_cast<unsigned>(year_month_day_last{ym / last}.day()));
    const int offset = static_cast<int>(weekday{sys_days{ym / 1}}.c_encoding());
    // Rounds up to whole weeks: February 2024 has 29 days and starts on a Thursday (offset 4), so
    // 33 positions become 5 weeks, or 35 values.
    const int weeks = (days + offset) / 7 + ((days + offset) % 7 > 0 ? 1 : 0);
    std::vector<int> values(static_cast<std::size_t>(7 * weeks), 0);
    for (int i = 0; i < days; ++i) values[static_cast<std::size_t>(offset + i)] = i + 1;
    return values;
}

void BodyManager::Initialize(int year, int month, const ButtonManager::DayHandler& handler) {
    const std::vector<int> values = cellValues(year, month);
    if (values.empty()) engine::Log::warning("Calendar: no month {} in year {}", month, year);
    for (auto& cell : cells)
        if (auto* go = cell.get()) {
            // Hidden at once so the grid's layout never mixes the old month with the new one.
            go->setActive(false);
            engine::Object::destroy(go);
        }
    cells.clear();
    engine::Transform* parent = grid ? grid.get() : transform();
    for (int value : values) {
        const engine::PrefabFactory& factory = value == 0 ? emptyCellTemplate : dayCellTemplate;
        engine::GameObject* cell = factory ? factory(parent) : nullptr;
        // CalendarManager matches cells to values by index, so both templates have to yield a cell
        // for the positions to agree.
        if (!cell) continue;
        if (auto* day = cell->getComponent<ButtonManager>()) day->Initialize(std::to_string(value), handler);
        cells.emplace_back(cell);
    }
}

}  // namespace hueworks
