#pragma once
// The end screen's two suggestions for the next picture: one more of the current category and one of
// another category (never "Tutorial"), shown as library tiles; a locked suggestion blinks.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace hueworks {

class NextPicture : public engine::Behaviour {
public:
    static constexpr float kBlinkSeconds = 0.8f;
    static constexpr int kTileSide = 140;
    static constexpr int kTileGap = 24;
    static constexpr float kStripBottom = 530;

    // The suggestion strip of an end screen: an "Up next" caption and the two tiles' group, along the
    // bottom of parent, wired to the library tile template (tiles kTileSide square).
    static NextPicture* build(engine::Transform* parent, engine::PrefabFactory tileTemplate);

    engine::Ref<engine::Transform> contentGroup;
    engine::PrefabFactory pictureBtn;  // the library tile template
    std::vector<std::string> listCategory;
    std::vector<std::string> listLocked;

    // A whole number from min up to but not including max (min when max <= min); tests replace it.
    static std::function<int(int min, int max)> randomRange;

    void createFirstBtn();
    void randomCategory();
    void getImageList(const std::string& category);
    void randomImg(const std::vector<std::string>& listImg, const std::string& category);
    void createBtn(const std::string& name, const std::string& category);
    void readLockedData(const std::string& category);
    static void colorBlink(engine::GameObject& btn);

protected:
    void start() override;

private:
    void removeCategory(const std::string& category);
    void place(engine::GameObject& tile) const;
};

}  // namespace hueworks
