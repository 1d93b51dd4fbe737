#pragma once
// The colour-blind help's tooltip: while the pointer is over a palette swatch, a small label above it
// (below it where above would cover something the scene keeps clear, or leave the window) names the
// colour in plain words ("light blue", "dark red"), worked out from its value.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/storage/DisplaySettings.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace hueworks {

class ColorsBoard;

class ColorNameTip : public engine::Behaviour, public DisplaySettingsListener {
public:
    engine::Ref<ColorsBoard> board;
    engine::Ref<engine::RectTransform> tip;  // the label's card, hidden while nothing is named
    engine::Ref<engine::Text> text;
    // What the tip never covers when it can help it (the progress count over the palette).
    std::vector<engine::Ref<engine::RectTransform>> keepClear;

    // The palette index named now, -1 for none.
    int shownColor() const { return shownColor_; }
    void displaySettingsChanged(const DisplaySettings& settings) override;
    void describe(nlohmann::json& out) const override;

    // The tip's card and label over the palette (child of parent); returns the behaviour on it.
    static ColorNameTip* build(engine::Transform* parent, ColorsBoard* board);

protected:
    void awake() override { enabled_ = DisplaySettings::current().colorBlindHelp; }
    void update() override;

private:
    void show(int colorID, const engine::RectTransform& swatch);
    // The card centred at (x, y) stays in the window and off keepClear.
    bool free(float x, float y) const;
    void hide();
    bool enabled_ = false;
    int shownColor_ = -1;
};

}  // namespace hueworks
