#pragma once
// The player's own pictures: the category "MyPictures" ("My Pictures" on screen). Its pictures are
// made by import and live only in the user folder, DefaultArts/MyPictures; nothing of it is shipped,
// and it has no lock list. Names are "GGGG_1" with a new group each time, so the newest comes first.
#include <string>

#include "game/picture/PixelImage.h"

namespace hueworks {

class MyPictures {
public:
    static constexpr const char* kCategory = "MyPictures";
    static constexpr const char* kTitle = "My Pictures";
    // How often add() takes the next name when others took the one it chose meanwhile.
    static constexpr int kNameAttempts = 1000;

    // The user's DefaultArts and ProgressArts folders (the GameManager's when it runs).
    struct Roots {
        std::string pictureDefault;
        std::string pictureProgress;
        static Roots current();
    };

    static bool isCategory(const std::string& category) { return category == kCategory; }
    // True when the category's picture folder holds at least one picture.
    static bool hasPictures(const Roots& roots = Roots::current());
    // A name used by no picture and no progress file of the category.
    static std::string nextName(const Roots& roots = Roots::current());
    // Writes the picture (atomically) under a name no file had, never over another's, and prepares its
    // progress folder; the name, or "" with the reason logged.
    static std::string add(const PixelImage& picture, const Roots& roots = Roots::current());
    // Removes the picture for good: its coloring order, progress image and finished records first,
    // then the picture itself, so an interruption leaves at worst an untouched picture. Only a plain
    // name of a picture in the category's folder is removed; false (logged) for anything else.
    static bool remove(const std::string& name, const Roots& roots = Roots::current());
};

}  // namespace hueworks
