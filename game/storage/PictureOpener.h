#pragma once
// Opening a picture from outside the library (the driver's `open` command, the `--open` option): the
// same steps a library tile takes, with the catalogue's first-run copy of a category's shipped
// pictures into the user folder when the library has not made it yet.
#include <string>

namespace hueworks {

class PictureOpener {
public:
    static constexpr int kColoringSceneIndex = 2;

    // Copies every shipped <category>/*.png into DefaultArts/<category> when that folder does not
    // exist yet. False (logged) when the category is not shipped or cannot be copied.
    static bool ensureDefaultArts(const std::string& category);
    // Sets the current picture on the settings manager and loads the coloring scene. False (logged,
    // nothing loaded) for a name that is not a plain file name or a picture that does not exist.
    static bool open(const std::string& category, const std::string& pictureName);
    // First sight of a category: its progress folder and the lock list copied from the shipped asset.
    static void ensureProgressFolder(const std::string& category);
    // One path component: not empty, no separators, not "." or "..".
    static bool isPlainName(const std::string& name);
};

}  // namespace hueworks
