#pragma once
// The house ads' pictures: one of the library's pictures the player has not started (nor finished),
// never the one being played, with its category's name, in the current look (day or night). When every
// picture is started, any other of the library's. Reads the user folder only; draws from a generator of its
// own, so the game's random choices stay as they are.
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/ads/IHouseAds.h"

namespace hueworks {

class HouseAdPictures : public platform::IHouseAds {
public:
    struct Entry {
        std::string category, name;
    };

    platform::HouseAd next() override;
    platform::HouseAdLook look() const override;

    // The library's pictures (not "Tutorial", not My Pictures) the player has neither started nor
    // finished, in list order; empty without a game manager.
    static std::vector<Entry> unstarted();
    // Every picture of those categories but the one being played.
    static std::vector<Entry> library();

    // Which of `count` candidates to show (0 to count - 1); tests replace it.
    std::function<int(int count)> choose;

private:
    std::mt19937 random_{std::random_device{}()};
};

}  // namespace hueworks
