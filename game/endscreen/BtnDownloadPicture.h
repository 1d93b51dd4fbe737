#pragma once
// The end screen's download button (the finished picture into the gallery album "Hueworks", after an
// interstitial request) and its share button (the same save without the ad, then the album's folder
// opened in the system's file manager). The download button's caption (and its icon, a check) then says
// whether it was kept.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace hueworks {

class BoardModel;
class Player;

class BtnDownloadPicture : public engine::Behaviour {
public:
    static constexpr const char* kAlbum = "Hueworks";
    static constexpr const char* kSaved = "Saved!";
    static constexpr const char* kNotSaved = "Not saved";

    engine::Ref<Player> player;
    engine::Ref<BoardModel> board;      // the finished picture
    engine::Ref<engine::Text> caption;  // the download button's: kSaved or kNotSaved after a save
    engine::Ref<engine::Text> icon;     // its glyph, savedIcon once the picture is kept
    std::string savedIcon;

    void saveImgToGallery();
    void shareImg();

private:
    // Hands the finished picture to the gallery; false when there is none or it was not kept.
    bool savePicture();
};

}  // namespace hueworks
