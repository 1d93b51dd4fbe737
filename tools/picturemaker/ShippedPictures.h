#pragma once
// The shipped picture folder as a whole: one sub-folder per category, every picture checked
// against the game's rules, each tab category against the set rules and its lock list.
#include <string>
#include <vector>

#include "game/picture/PictureRules.h"

namespace hueworks::picturemaker {

// The built-in category list; the last entry (Tutorial) has no tab.
inline const std::vector<std::string> kCategories{"Alphabet",  "Vuvaruv",  "Animal",    "Flower",  "Xmas",
                                                  "Valentine", "Dinosaur", "Pixelarts", "Tutorial"};

struct CategoryListing {
    std::string category;
    std::vector<PictureInfo> pictures;  // in name order
    std::vector<std::string> files;     // full paths, same order
};

CategoryListing listCategory(const std::string& picturesRoot, const std::string& category);
// Every broken rule, each line starting with the picture or category it concerns.
std::vector<std::string> checkShippedPictures(const std::string& picturesRoot);

}  // namespace hueworks::picturemaker
