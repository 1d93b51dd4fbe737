#pragma once
// A list body: its scrolling content sized for its rows, (0.2 H + 20) each.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace hueworks {

class Body : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> listContent;

protected:
    void start() override;
};

}  // namespace hueworks
