#pragma once
// On the calendar's button: its badge shows while the picture of the day is not finished, and follows
// the date when the day changes while the home screen is open.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/daily/Today.h"

namespace engine {
class GameObject;
}

namespace hueworks {

class TodayBadge : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> badge;

    void refresh();

protected:
    void start() override;

private:
    Today::Day day_{};
};

}  // namespace hueworks
