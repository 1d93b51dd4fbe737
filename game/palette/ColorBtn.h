#pragma once
// One palette button: a round swatch of its colour with its number and a gauge of how much of the
// colour is painted; pressing it selects the colour. The selected swatch is ringed and raised, its
// number bold; numbers are drawn in whichever ink reads best on the swatch. With colour-blind help the
// colour's glyph shows under its number. Destroyed when its colour is used up; the bar then lays itself
// out again (ColorsBoard).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/storage/DisplaySettings.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace hueworks {

class BoardModel;
class ColorBtnProgress;
class Player;

class ColorBtn : public engine::Behaviour, public DisplaySettingsListener {
public:
    // Selected: ringed and raised. Held: the colour a booster put aside, to come back once it is used.
    enum class Look { Normal, Selected, Held };
    static constexpr float kSlot = 150.f;  // the room one button takes in the bar
    static constexpr float kRaisedScale = 1.06f;

    engine::Ref<Player> player;
    engine::Ref<BoardModel> board;  // handed over by the palette
    int colorID = 0;
    engine::Ref<engine::Text> colorNumberTxt;
    engine::Ref<engine::Image> image;  // the swatch
    engine::Ref<engine::RectTransform> barRect;
    engine::Ref<ColorBtnProgress> progress;
    // The drawn parts: the face (scaled when raised or pulsing), its shadow, the ring, the mark shown
    // when few cells of the colour are left, and the flash of a pulse.
    engine::Ref<engine::RectTransform> face;
    engine::Ref<engine::GameObject> shadow, ring, locator, flash;
    engine::Ref<engine::Text> pattern;  // the colour-blind help's glyph

    void setColorBtn(engine::Color c, int i);
    void selectColorID();
    // The Part's number style, now the whole look: selected (ringed, raised, bold) or not.
    void setNumberStyle(bool selected) { setLook(selected ? Look::Selected : Look::Normal); }
    void setLook(Look look);
    Look look() const { return look_; }
    void setLocator(bool shown);
    bool locatorShown() const;
    // Draws the eye to the swatch: it swells twice and a ring flashes around it.
    void pulse();
    bool pulsing() const { return pulsing_; }
    // The glyph under the number (colour-blind help), or not.
    void showPattern(bool shown);
    bool patternShown() const;
    void displaySettingsChanged(const DisplaySettings& settings) override;

    void describe(nlohmann::json& out) const override;

    // The button template: a swatch with its gauge and number, clicked to select.
    static engine::GameObject* buildTemplate(engine::Transform* parent);

protected:
    void awake() override;

private:
    float restingScale() const { return look_ == Look::Selected ? kRaisedScale : 1.f; }
    Look look_ = Look::Normal;
    bool pulsing_ = false;
};

}  // namespace hueworks
