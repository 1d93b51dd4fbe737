#pragma once
// A house banner: a strip along the top or bottom of the screen with a picture of the game's own, what it
// is, and an "Ad" tag, its content centred and no wider than a phone's.
#include "engine/core/Ref.h"
#include "platform/ads/IHouseAds.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace platform {

class HouseAdBanner {
public:
    // Builds "AdBannerTop" or "AdBannerBottom" under parent, `height` design units tall, hidden.
    HouseAdBanner(engine::Transform* parent, bool top, float height);

    void show(const HouseAd& ad, const HouseAdLook& look);
    void hide();
    engine::GameObject* root() const { return root_.get(); }

private:
    engine::Ref<engine::GameObject> root_;
    engine::Ref<engine::RectTransform> edge_, picture_, caption_, line_, tag_;
};

}  // namespace platform
