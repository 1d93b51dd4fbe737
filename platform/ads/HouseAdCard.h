#pragma once
// The full-screen house ad (interstitial, rewarded, app-open): a veil over the whole screen that takes
// every touch, and a card with a picture of the game's own, what it is, an "Ad" tag, the countdown and
// the close button. Portrait stacks the picture over its words; landscape sets them side by side.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "platform/ads/IAdOverlay.h"
#include "platform/ads/IHouseAds.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace platform {

class LocalAdNetwork;

class HouseAdCard {
public:
    // Builds "AdFullScreen" under parent, hidden; its close button ("AdCloseButton") closes the
    // network's ad.
    HouseAdCard(engine::Transform* parent, std::weak_ptr<LocalAdNetwork> network);

    void show(LocalAdKind kind, const HouseAd& ad, const HouseAdLook& look);
    void hide();
    // Lays the card out for a canvas of this size (design units).
    void layOut(engine::Vector2 canvasSize);
    engine::GameObject* root() const { return root_.get(); }

private:
    // The picture in proportion, as large as its square allows, centred on it.
    void fitPicture();

    engine::Ref<engine::GameObject> root_;
    engine::Ref<engine::RectTransform> card_, picture_, caption_, line_, countdown_, tag_, close_;
    float side_ = 600;  // the picture's square, from the layout
    float aspect_ = 1;  // the shown picture's width over its height
};

}  // namespace platform
