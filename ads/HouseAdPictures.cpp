/*
 * Chooses a picture from the shown categories' default folders and hands it over with its category
 * name as a house ad, along with the colours to draw it in. One folder walk serves both candidate
 * lists: unstarted() keeps the untouched pictures, library() keeps them all. next() tries the
 * first list, falls back to the second, then draws one entry and loads its file. The lists are
 * read from disk at each call, so progress made since the last ad counts at once.
 */
#include "ads/HouseAdPictures.h"

#include <algorithm>

#include "engine/io/FileSystem.h"
#include "game/catalogue/CategoryList.h"
#include "game/storage/GameManager.h"
#include "game/storage/MyPictures.h"
#include "game/storage/PictureFile.h"
#include "game/theme/Theme.h"

namespace hueworks {

using engine::FileSystem;

namespace {

constexpr const char* kNoPicture = "Colour by number";

// Each shown category's pictures as its DefaultArts folder holds them but the one being played, with a
// flag: started or finished.
template <class Fn>
void forEachPicture(Fn&& fn) {
    const GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    for (const std::string& category : CategoryList::split(CategoryList::current())) {
        if (category == "Tutorial" || MyPictures::isCategory(category) || !FileSystem::isPlainName(category))
            continue;
        const std::string progress = gm->pathStorageFolderPictureProgress + "/" + category;
        std::vector<std::string> done;
        // A missing or unreadable list leaves `done` empty, so only the saved progress images then
        // mark pictures as touched.
        if (FileSystem::isFile(progress + "/DoneData/PictureDoneData"))
            done = FileSystem::readAllLines(progress + "/DoneData/PictureDoneData").value_or(done);
        for (const std::string& file :
             FileSystem::listFiles(gm->pathStorageFolderPictureDefault + "/" + category)) {
            // The size test drops a file called just ".png", which would give an empty picture
            // name; "cat.png" has 7 characters and gives "cat".
            if (file.size() <= 4 || !file.ends_with(".png")) continue;
            const std::string name = file.substr(0, file.size() - 4);
            if (gm->category == category && gm->pictureName == name) continue;
            const bool touched = FileSystem::isFile(progress + "/" + name + ".png") ||
                                 std::find(done.begin(), done.end(), name) != done.end();
            fn(HouseAdPictures::Entry{category, name}, touched);
        }
    }
}

}  // namespace

std::vector<HouseAdPictures::Entry> HouseAdPictures::unstarted() {
    std::vector<Entry> out;
    forEachPicture([&](Entry e, bool touched) {
        if (!touched) out.push_back(std::move(e));
    });
    return out;
}

std::vector<HouseAdPictures::Entry> HouseAdPictures::library() {
    std::vector<Entry> out;
    forEachPicture([&](Entry e, bool) { out.push_back(std::move(e)); });
    return out;
}

platform::HouseAd HouseAdPictures::next() {
    std::vector<Entry> candidates = unstarted();
    if (candidates.empty()) candidates = library();
    if (candidates.empty() || !GameManager::instance) return {nullptr, kNoPicture};
    // At least 1 here, so the bounds 0 and count - 1 are in order. The clamp matters for `choose`,
    // which may return any number: with 5 candidates, a 7 becomes 4.
    const int count = static_cast<int>(candidates.size());
    const int drawn = choose ? choose(count) : std::uniform_int_distribution<int>(0, count - 1)(random_);
    const Entry& e = candidates[static_cast<std::size_t>(std::clamp(drawn, 0, count - 1))];
    const std::string path =
        GameManager::instance->pathStorageFolderPictureDefault + "/" + e.category + "/" + e.name + ".png";
    return {PictureFile::load(path, e.name), e.category};
}

platform::HouseAdLook HouseAdPictures::look() const {
    const Theme& t = Theme::current();
    platform::HouseAdLook look;
    look.backdrop = t[UiRole::Background];
    look.backdrop.a = 0.97f;
    look.surface = t[UiRole::Surface];
    look.ink = t[UiRole::Ink];
    look.mutedInk = t[UiRole::MutedInk];
    look.accent = t[UiRole::AccentFill];
    look.onAccent = t[UiRole::OnAccent];
    look.quiet = t[UiRole::Quiet];
    return look;
}

}  // namespace hueworks
