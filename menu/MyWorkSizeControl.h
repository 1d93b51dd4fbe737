#pragma once
// The My Work section labels ("In progress", "Done"): font size W div 18 on start.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace hueworks {

class MyWorkSizeControl : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Text>> labels;

protected:
    void start() override;
};

}  // namespace hueworks
