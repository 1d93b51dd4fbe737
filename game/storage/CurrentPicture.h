#pragma once
// A picture chosen for coloring: its category and name and the three folders derived from them (the
// copy of the shipped pictures, the progress, the coloring orders), made once at the door
// (PictureOpener, which checks the names) and handed to the coloring scene as it loads. The files of
// the picture are named from here.
#include <string>

namespace hueworks {

struct CurrentPicture {
    std::string category;
    std::string pictureName;
    std::string pathPictureDefault;     // DefaultArts/<category>
    std::string pathPictureProgress;    // ProgressArts/<category>
    std::string pathFolderColoredData;  // ProgressArts/<category>/ColoredData/ (ending in "/")

    // The picture of category and name under the user folder's two picture folders.
    static CurrentPicture in(const std::string& pictureDefaultFolder,
                             const std::string& pictureProgressFolder, const std::string& category,
                             const std::string& pictureName);

    bool empty() const { return pictureName.empty(); }
    // category + "_" + picture name, as the analytics and ads name a picture.
    std::string id() const { return category + "_" + pictureName; }
    std::string picturePath() const { return pathPictureDefault + "/" + pictureName + ".png"; }
    std::string orderPath() const { return pathFolderColoredData + pictureName; }
    std::string progressImagePath() const { return pathPictureProgress + "/" + pictureName + ".png"; }
};

}  // namespace hueworks
