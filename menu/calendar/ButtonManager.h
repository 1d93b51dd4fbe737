#pragma once
// One day button of the calendar grid: shows its day number and reports (label, label) when tapped.
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Signal.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace hueworks {

class ButtonManager : public engine::Behaviour {
public:
    using DayHandler = std::function<void(std::pair<std::string, std::string>)>;

    engine::Ref<engine::Text> label;
    engine::Ref<engine::Button> button;
    engine::Signal<> buttonAction;

    void Initialize(const std::string& labelText, DayHandler handler);

protected:
    void awake() override;
    void onDestroy() override;

private:
    int tapListener_ = 0;  // buttonAction's registration on the button, 0 while none
};

}  // namespace hueworks
