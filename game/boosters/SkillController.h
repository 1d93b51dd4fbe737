#pragma once
// The two boosters on "Player": the bomb paints every unpainted cell around the tapped one, the paint
// bucket every unpainted cell of the tapped cell's colour. Each has a counted stock shown on its
// button, refilled by two through a rewarded advertisement when empty. Arming one puts the selected
// colour aside (taps then do not paint); it is selected again once the booster is used or disarmed.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Connections.h"
#include "game/play/PlayEvents.h"

namespace engine {
class AudioClip;
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace hueworks {

class BoardModel;
class Player;

class SkillController : public engine::Behaviour {
public:
    static constexpr float kBombRadius = 0.61f;
    static constexpr int kRewardUses = 2;

    engine::Ref<engine::Button> bombBtn, paintBtn;
    engine::Ref<engine::GameObject> colorBoardMask;
    engine::Ref<engine::Image> bombImg, paintImg;
    engine::Ref<engine::Text> bombText, paintText;
    std::shared_ptr<engine::Sprite> bombNor, paintNor, bombColored, paintColored;
    bool isBombing = false;
    bool isPainting = false;
    int bombRemain = 2;
    int paintRemain = 2;
    int pixelLayer = 0;  // 0: the layer "Pixel", looked up at start
    engine::Ref<Player> player;
    engine::Ref<BoardModel> board;  // the boosters paint through it and save their counts with it
    std::vector<std::shared_ptr<engine::AudioClip>> listSkillSoundEffect;
    std::vector<int> listSkillRemain;

    void chooseBomb();
    void choosePaint();
    void unPickColorBtn();
    void readSkillRemain();
    void saveSkillRemain();
    // Shows both counts on their buttons.
    void showCounts();
    // The armed booster used on the cell at this world point, as a tap there uses it; false when none
    // is armed or no cell is there (it stays armed).
    bool useArmedAt(engine::Vector3 worldPoint);

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void setIcon(const engine::Ref<engine::Image>& image, const std::shared_ptr<engine::Sprite>& sprite);
    // One booster's fields, so both buttons share one choosing routine.
    struct Skill {
        int SkillController::*remain;
        bool SkillController::*active;
        engine::Ref<engine::Image> SkillController::*image;
        std::shared_ptr<engine::Sprite> SkillController::*normal;
        std::shared_ptr<engine::Sprite> SkillController::*colored;
        PlayReward refill;  // what an empty stock asks for
    };
    void chooseSkill(const Skill& chosen, const Skill& other);
    void chooseSkillArmed(const Skill& chosen, const Skill& other);
    // The colour put aside while a booster is armed, selected again (or its nearest neighbour, once it
    // is used up) when the booster has been used or disarmed.
    void restoreColour();
    void useBomb(int hit);
    void usePaint(int hit);
    void used(const engine::Ref<engine::Image>& image, const std::shared_ptr<engine::Sprite>& icon,
              std::size_t sound);
    // The index of the cell at a world point, or -1.
    int cellAt(engine::Vector3 worldPoint);
    void playSound(std::size_t entry);
    void takeButtonParts();
    engine::Connections play_, board_;
};

}  // namespace hueworks
