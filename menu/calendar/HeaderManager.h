#pragma once
// The calendar's title line (year and month).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace hueworks {

class HeaderManager : public engine::Behaviour {
public:
    engine::Ref<engine::Text> title;

    void SetTitle(const std::string& text);
};

}  // namespace hueworks
