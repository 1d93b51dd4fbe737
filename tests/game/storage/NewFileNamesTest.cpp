// Saves that make a new file under a fresh name (an imported picture, a picture or animation kept in the
// gallery), run many at once into one folder: each reported success is a file of its own, whole, and
// none overwrites another.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <thread>
#include <vector>

#include "engine/io/FileSystem.h"
#include "engine/render/Texture2D.h"
#include "game/storage/MyPictures.h"
#include "platform/gallery/DesktopGallerySaver.h"
#include "tests/game/support/TempFolder.h"

namespace {

using hueworks_test::TempFolder;

struct ConcurrentSave {
    const char* what;
    const char* folder;  // where the files appear, under the test's folder
    // Saves copy `i` into root; the name it reports ("" for none).
    std::function<std::string(const std::string& root, int i)> save;
};

const ConcurrentSave concurrentSaves[] = {
    {"imports into My Pictures", "DefaultArts/MyPictures",
     [](const std::string& root, int i) {
         hueworks::PixelImage picture(8, 8, {255, 255, 255, 255});
         picture.set(i % 8, i / 8, {200, 0, 0, 255});  // each copy its own, to tell them apart
         return hueworks::MyPictures::add(picture, {root + "/DefaultArts", root + "/ProgressArts"});
     }},
    {"animations kept in the gallery", "Album",
     [](const std::string& root, int i) {
         platform::DesktopGallerySaver saver(root);
         const std::vector<std::uint8_t> gif(64 * 1024, static_cast<std::uint8_t>(i));
         return saver.saveGifToGallery(gif, "Album", "1_1") ? std::string("saved") : std::string();
     }},
    {"pictures kept in the gallery", "Album",
     [](const std::string& root, int i) {
         platform::DesktopGallerySaver saver(root);
         engine::Texture2D picture(4, 4);
         picture.setPixel(0, 0, {static_cast<std::uint8_t>(i), 0, 0, 255});
         saver.saveImageToGallery(picture, "Album", "1_1");
         return std::string("saved");
     }},
};

}  // namespace

TEST(NewFileNames, SavesRunningAtOnceEachGetAFileOfTheirOwn) {
    constexpr int kSaves = 8;
    for (const auto& c : concurrentSaves) {
        SCOPED_TRACE(c.what);
        TempFolder root;
        std::vector<std::string> names(kSaves);
        std::vector<std::thread> savers;
        for (int i = 0; i < kSaves; ++i) savers.emplace_back([&, i] { names[i] = c.save(root.path(), i); });
        for (auto& t : savers) t.join();
        const auto files = engine::FileSystem::listFiles(root / c.folder);
        EXPECT_EQ(files.size(), static_cast<std::size_t>(kSaves));
        std::set<std::string> contents;
        for (const auto& f : files)
            contents.insert(*engine::FileSystem::readAllText(root / c.folder + "/" + f));
        EXPECT_EQ(contents.size(), static_cast<std::size_t>(kSaves)) << "a save overwrote another";
        for (const auto& name : names) EXPECT_FALSE(name.empty());
        if (c.folder == std::string("DefaultArts/MyPictures")) {
            EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(),
                      static_cast<std::size_t>(kSaves));
        }
    }
}
