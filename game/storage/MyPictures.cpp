/*
 * Adds, looks for and removes the player's own pictures, each spread over a picture file under the
 * default root and progress files of the same name under the progress root. Adding draws a name
 * from nextName(), which reads the folders afresh, and claims it by creating the file. Removing
 * clears the progress first. No list of pictures is held in memory, so the folders themselves are
 * the record.
 */
#include "game/storage/MyPictures.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/io/Application.h"
#include "engine/io/FileSystem.h"
#include "engine/io/NumberText.h"
#include "engine/log/Log.h"
#include "engine/render/PngCodec.h"
#include "game/storage/FileLimits.h"
#include "game/storage/GameManager.h"

namespace hueworks {

using engine::FileSystem;

namespace {

// The group number a file name starts with ("0007_1.png" → 7), 0 for anything else.
int groupOf(const std::string& fileName) {
    // Without an underscore find() gives npos and head is the whole name, which the size test
    // below turns away: 12.png gives 0. The digit test turns away signs and blanks as well.
    const std::string_view head = std::string_view(fileName).substr(0, fileName.find('_'));
    const bool digits = head.size() < fileName.size() && !head.empty() &&
                        std::all_of(head.begin(), head.end(), [](char c) { return c >= '0' && c <= '9'; });
    int group = 0;
    return digits && engine::parseNumber(head, group) ? group : 0;
}

// A folder that does not exist counts as 0, so the first picture is named 0001_1.
int highestGroup(const std::string& folder) {
    int top = 0;
    if (FileSystem::isDirectory(folder))
        for (const std::string& name : FileSystem::listFiles(folder)) top = std::max(top, groupOf(name));
    return top;
}

}  // namespace

MyPictures::Roots MyPictures::Roots::current() {
    if (GameManager* gm = GameManager::instance.get())
        return {gm->pathStorageFolderPictureDefault, gm->pathStorageFolderPictureProgress};
    // Before the manager runs (a picture imported from the command line): the layout it sets up.
    const std::string user = engine::Application::persistentDataPath() + "/User1";
    // Must match the paths GameManager builds for User1, or it would not find pictures added
    // before it runs.
    return {user + "/DefaultArts", user + "/ProgressArts"};
}

bool MyPictures::hasPictures(const Roots& roots) {
    const std::string folder = roots.pictureDefault + "/" + kCategory;
    if (!FileSystem::isDirectory(folder)) return false;
    const auto files = FileSystem::listFiles(folder);
    return std::any_of(files.begin(), files.end(), [](const std::string& f) { return f.ends_with(".png"); });
}

std::string MyPictures::nextName(const Roots& roots) {
    const std::string progress = roots.pictureProgress + "/" + kCategory;
    // Progress folders count too, so a new picture does not pick up leftovers under an old name:
    // with tops of 7, 9 and 3 the name is 0010_1. Four digits is the least width; 10000 is written
    // whole.
    const int top = std::max({highestGroup(roots.pictureDefault + "/" + kCategory), highestGroup(progress),
                              highestGroup(progress + "/ColoredData")});
    return fmt::format("{:04}_1", top + 1);
}

std::string MyPictures::add(const PixelImage& picture, const Roots& roots) {
    const std::string folder = roots.pictureDefault + "/" + kCategory;
    const std::string progress = roots.pictureProgress + "/" + kCategory;
    if (!FileSystem::createDirectory(folder) || !FileSystem::createDirectory(progress + "/RewardPicture")) {
        engine::Log::error("My Pictures: the folders {} and {} cannot be made", folder, progress);
        return {};
    }
    // Encoded once, before a name is claimed, so a failure here leaves no file and each retry
    // reuses the bytes.
    const auto png = engine::PngCodec::encode(picture.width(), picture.height(), picture.pixels().data());
    if (png.empty()) {
        engine::Log::error("My Pictures: the picture could not be encoded");
        return {};
    }
    // The name is taken by the file's creation itself: an import running beside this one (another thread
    // or program) that picked the same name finds it taken and picks the next, so neither is overwritten.
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string name = nextName(roots);
        const std::string path = folder + "/" + name + ".png";
        const auto made = FileSystem::createFile(path, png);
        if (made == FileSystem::CreateResult::Failed) break;
        // Any other result means the name was taken; the next round lists the folders again and
        // finds a higher top.
        if (made == FileSystem::CreateResult::Created) {
            engine::Log::info("My Pictures: added {} ({}x{})", path, picture.width(), picture.height());
            return name;
        }
    }
    engine::Log::error("My Pictures: the picture could not be written in {}", folder);
    return {};
}

bool MyPictures::remove(const std::string& name, const Roots& roots) {
    const std::string picture = roots.pictureDefault + "/" + kCategory + "/" + name + ".png";
    // The name is checked before the disk is asked about it, since it goes straight into the paths
    // deleted below.
    if (!FileSystem::isPlainName(name) || !FileSystem::isFile(picture)) {
        engine::Log::warning("My Pictures: '{}' is not a picture of {}/{}; nothing removed", name,
                             roots.pictureDefault, kCategory);
        return false;
    }
    const std::string progress = roots.pictureProgress + "/" + kCategory;
    const std::string done = progress + "/DoneData/PictureDoneData";
    bool ok = FileSystem::deleteFile(progress + "/ColoredData/" + name) &&
              FileSystem::deleteFile(progress + "/" + name + ".png");
    if (ok) {
        auto lines =
            FileSystem::readAllLines(done, FileLimits::kPictureList).value_or(std::vector<std::string>{});
        // Rewritten only when a line matched, so a list that is absent or unreadable, taken here
        // as empty, is not replaced by an empty file.
        if (std::erase(lines, name) > 0) ok = FileSystem::writeAllLines(done, lines);
    }
    // The picture goes last: while any of its progress is left, it stays to be removed again.
    if (!ok || !FileSystem::deleteFile(picture)) {
        engine::Log::error("My Pictures: {} could not be removed whole; it stays", picture);
        return false;
    }
    engine::Log::info("My Pictures: removed {}", picture);
    return true;
}

}  // namespace hueworks
