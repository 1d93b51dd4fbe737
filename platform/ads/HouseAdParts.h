#pragma once
// Building blocks shared by the house ads' card and banner: UI objects placed by anchors, labels, the
// "Ad" tag, and a picture of the game's own drawn crisp (its cells stay square and sharp).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace platform {

struct HouseAd;
struct HouseAdLook;

namespace HouseAdParts {

engine::RectTransform* object(const char* name, engine::Transform* parent);
// Anchored at one point of the parent, pivot alike, at pos, sized size.
engine::RectTransform* at(const char* name, engine::Transform* parent, engine::Vector2 anchor,
                          engine::Vector2 pos, engine::Vector2 size);
void stretch(engine::RectTransform* r);
engine::Text* label(engine::RectTransform* box, int size, bool bold, engine::TextAnchor alignment);
// A pill reading "Ad": whatever the ad shows, the player sees it is one. Its label is its child 0.
engine::Image* adTag(engine::Transform* parent, const char* name, engine::Vector2 anchor,
                     engine::Vector2 pos);
void colourAdTag(engine::Image* tag, const HouseAdLook& look);
// The ad's picture in the image (kept in proportion), or nothing shown when it has none.
void showPicture(engine::Image* image, const HouseAd& ad);
// The part's component of type T, or null once the part is gone.
template <class T>
T* part(const engine::Ref<engine::RectTransform>& r) {
    return r ? r->gameObject()->getComponent<T>() : nullptr;
}

}  // namespace HouseAdParts

}  // namespace platform
