#pragma once
// The calendar's legend line under the day grid.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace hueworks {

class TailManager : public engine::Behaviour {
public:
    engine::Ref<engine::Text> legend;

    void SetLegend(const std::string& text);
};

}  // namespace hueworks
