#pragma once
// The number size row of the display options: three segments (small, normal, large) with the chosen
// one filled, a click on a segment picks it and a click elsewhere on the row steps to the next size.
// The choice is stored at once and the board's numbers follow it live.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/storage/DisplaySettings.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace hueworks {

class NumberSizeControl : public engine::Behaviour, public DisplaySettingsListener {
public:
    // By size: each segment's face and its sample number.
    std::array<engine::Ref<engine::Image>, 3> faces;
    std::array<engine::Ref<engine::Text>, 3> samples;

    void choose(NumberSize size);
    // Small, normal, large, small...
    void next();
    NumberSize shown() const { return shown_; }
    void displaySettingsChanged(const DisplaySettings& settings) override;
    void describe(nlohmann::json& out) const override;

protected:
    void start() override;

private:
    void show(NumberSize size);
    NumberSize shown_ = NumberSize::Normal;
};

}  // namespace hueworks
