#pragma once
// The end screen's download button (the finished picture into the gallery album "Hueworks", after an
// interstitial request) and its share button (the same save without the ad, then the album's folder
// opened in the system's file manager).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace hueworks {

class Player;

class BtnDownloadPicture : public engine::Behaviour {
public:
    static constexpr const char* kAlbum = "Hueworks";

    engine::Ref<Player> player;

    void saveImgToGallery();
    void shareImg();

private:
    // Hands the finished picture to the gallery; false when there is none to hand.
    bool savePicture();
};

}  // namespace hueworks
