/*
 * Derives a picture's three folders by joining strings alone, with no look at the disk.
 */
#include "game/storage/CurrentPicture.h"

namespace hueworks {

CurrentPicture CurrentPicture::in(const std::string& pictureDefaultFolder,
                                  const std::string& pictureProgressFolder, const std::string& category,
                                  const std::string& pictureName) {
    CurrentPicture p;
    p.category = category;
    p.pictureName = pictureName;
    p.pathPictureDefault = pictureDefaultFolder + "/" + category;
    p.pathPictureProgress = pictureProgressFolder + "/" + category;
    // Needs pathPictureProgress set first; the closing slash is there because orderPath() appends
    // the name directly.
    p.pathFolderColoredData = p.pathPictureProgress + "/ColoredData/";
    return p;
}

}  // namespace hueworks
