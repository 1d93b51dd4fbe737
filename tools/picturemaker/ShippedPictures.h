#pragma once
// The shipped picture folder as a whole: one sub-folder per category, every picture checked
// against the game's rules, each tab category against the set rules and its lock list, and the
// library against its counts, the no-repeat rule and the released pictures.
#include <string>
#include <vector>

#include "game/picture/PictureRules.h"
#include "tools/picturemaker/LibraryRules.h"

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
// Every broken rule, each line starting with the picture or category it concerns. releasedPath is
// the list of released pictures (see LibraryRules.h).
std::vector<std::string> checkShippedPictures(const std::string& picturesRoot,
                                              const std::string& releasedPath);
// Pictures, scenes, big ones and locked ones of every tab category.
std::vector<CategoryCounts> countShippedPictures(const std::string& picturesRoot);
// Adds every shipped picture whose name is not in the released list yet; returns how many.
int recordReleased(const std::string& picturesRoot, const std::string& releasedPath, std::string& error);

}  // namespace hueworks::picturemaker
