#pragma once
// Opening a picture for coloring, the one way every caller takes (library and My Work tiles, the
// action popup's Restart, the next-picture suggestions through their tiles, the import dialog, the
// driver's `open` and `--open`): plain names only, the category's shipped pictures copied first when
// the library has not copied them yet, the current picture set on the GameManager, and the coloring
// scene loaded in the background behind the loading screen, handed the picture (CurrentPicture). A day's
// picture in the calendar opens here too, unlocked for free when it is locked.
#include <string>

namespace hueworks {

class PictureOpener {
public:
    // AsIs: the caller has settled the lock (a tile offers its ad first). UnlockFree: a locked picture
    // is recorded as unlocked, as a rewarded unlock is, before it opens.
    enum class Lock { AsIs, UnlockFree };

    // True once the coloring scene is loading (it switches in on a later frame). False (logged) for a
    // name that is not a plain name, a picture that does not exist, or no GameManager.
    static bool open(const std::string& category, const std::string& pictureName, Lock lock = Lock::AsIs);
};

}  // namespace hueworks
