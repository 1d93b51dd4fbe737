#pragma once
// What the local ad network's ads show: the game's own pictures (house ads), which the game hands over
// one at a time, drawn in the colours of the game's current look.
#include <memory>
#include <string>

#include "engine/math/Color.h"

namespace engine {
class Texture2D;
}

namespace platform {

struct HouseAd {
    std::shared_ptr<engine::Texture2D> picture;  // null: the card shows its caption alone
    std::string caption;                         // what the player reads under it
};

struct HouseAdLook {
    engine::Color backdrop{0.08f, 0.09f, 0.12f, 0.96f};  // behind a full-screen card: it takes every touch
    engine::Color surface{1, 1, 1, 1};                   // the cards and the banner
    engine::Color ink{0.15f, 0.16f, 0.22f, 1};
    engine::Color mutedInk{0.42f, 0.44f, 0.52f, 1};
    engine::Color accent{0.96f, 0.45f, 0.16f, 1};  // the "Ad" tag
    engine::Color onAccent{1, 1, 1, 1};
    engine::Color quiet{0.92f, 0.93f, 0.96f, 1};  // the close button's face
    friend bool operator==(const HouseAdLook&, const HouseAdLook&) = default;
};

class IHouseAds {
public:
    virtual ~IHouseAds() = default;
    // The picture the next ad shows.
    virtual HouseAd next() = 0;
    virtual HouseAdLook look() const = 0;
};

}  // namespace platform
