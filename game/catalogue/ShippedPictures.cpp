/*
 * Reads a category's shipped images and writes them as PNG files into a folder of local copies.
 * copyCategory prepares the parent folder, loads the images and hands them to copyInto, which
 * stages a first copy and writes later ones straight into the existing folder. restorePicture
 * redoes a single file through createLocalTexture and savePNG. Methods that take a category name
 * refuse one that is not plain before building a path from it, and report failure as an empty
 * result, zero or null.
 */
#include "game/catalogue/ShippedPictures.h"

#include <filesystem>

#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"

namespace hueworks {

using engine::FileSystem;

namespace {

namespace fs = std::filesystem;

// A copy can always be made again from the shipped pictures (and one that does not decode is:
// restorePicture), so copies are renamed into place whole but not flushed one by one.
bool writeCopy(const engine::Texture2D& image, const std::string& folder) {
    const std::string path = folder + "/" + image.name + ".png";
    if (FileSystem::writeAllBytes(path, ShippedPictures::createLocalTexture(image)->encodeToPNG(),
                                  FileSystem::Durability::Replaceable))
        return true;
    engine::Log::error("Picture copy {} could not be written", path);
    return false;
}

// On a first run the whole folder appears at once (staged beside it, then renamed), so a copy cut
// short never passes for a category the library has already seen; later copies replace file by file.
int copyInto(const std::vector<std::shared_ptr<engine::Texture2D>>& images, const std::string& target) {
    // The target folder's existence is the sole mark of an earlier run, so nothing may create it
    // before the rename below.
    const bool firstRun = !FileSystem::isDirectory(target);
    const std::string folder = firstRun ? target + ".staging" : target;
    std::error_code ec;
    if (firstRun) {
        // Files left in the staging folder by an interrupted run are cleared, or they would be
        // renamed into place with the new ones. A missing folder is no error here.
        fs::remove_all(folder, ec);
        if (!FileSystem::createDirectory(folder)) {
            engine::Log::error("Picture folder {} could not be created", folder);
            return 0;
        }
    }
    int copied = 0;
    for (const auto& image : images)
        if (image && writeCopy(*image, folder)) ++copied;
    if (!firstRun) return copied;
    // Staging folder and target share a parent, so this is a plain rename within one directory. If
    // it fails, the target still does not exist and the next call counts as a first run again.
    fs::rename(folder, target, ec);
    if (!ec) return copied;
    engine::Log::error("Picture folder {} could not be put in place: {}", target, ec.message());
    // This call overwrites ec, so the rename's message has to be logged before it.
    fs::remove_all(folder, ec);
    return 0;
}

}  // namespace

std::vector<std::shared_ptr<engine::Texture2D>> ShippedPictures::load(const std::string& category) {
    if (!FileSystem::isPlainName(category)) return {};
    return engine::Resources::loadAllTextures(category);
}

std::vector<std::string> ShippedPictures::names(const std::string& category) {
    if (!FileSystem::isPlainName(category)) return {};
    std::vector<std::string> out;
    // "cat.png" gives "cat"; the size test drops a file called just ".png", which would give an
    // empty name.
    for (const std::string& file : FileSystem::listFiles(engine::Resources::root() + "/pictures/" + category))
        if (file.size() > 4 && file.ends_with(".png")) out.push_back(file.substr(0, file.size() - 4));
    return out;
}

std::optional<std::vector<std::string>> ShippedPictures::lockedList(const std::string& category) {
    if (!FileSystem::isPlainName(category)) return std::nullopt;
    auto text = engine::Resources::loadText("pictures/" + category + "/Locked");
    // A missing list and an empty one differ: an empty file gives a vector with one empty string,
    // not nullopt.
    if (!text) return std::nullopt;
    return splitLf(*text);
}

std::vector<std::string> ShippedPictures::splitLf(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const auto lf = text.find('\n', from);
        // A carriage return is kept, so "a\r\nb" gives "a\r" and "b".
        parts.push_back(text.substr(from, lf == std::string::npos ? std::string::npos : lf - from));
        if (lf == std::string::npos) return parts;
        from = lf + 1;
    }
}

std::shared_ptr<engine::Texture2D> ShippedPictures::createLocalTexture(const engine::Texture2D& image) {
    auto copy = std::make_shared<engine::Texture2D>(image.width(), image.height());
    copy->setPixels32(image.getPixels32());
    copy->filterMode = engine::FilterMode::Point;
    // The name has to travel with the pixels, because writeCopy and savePNG build the file name
    // from it.
    copy->name = image.name;
    return copy;
}

bool ShippedPictures::savePNG(const engine::Texture2D& image, const std::string& pathDefault) {
    const std::string path = pathDefault + "/" + image.name + ".png";
    if (FileSystem::writeAllBytes(path, image.encodeToPNG())) return true;
    engine::Log::error("Picture copy {} could not be written", path);
    return false;
}

std::shared_ptr<engine::Texture2D> ShippedPictures::restorePicture(const std::string& category,
                                                                   const std::string& name,
                                                                   const std::string& pathDefault) {
    if (!FileSystem::isPlainName(category) || !FileSystem::isPlainName(name)) return nullptr;
    if (!engine::Resources::exists(category + "/" + name)) return nullptr;
    auto shipped = engine::Resources::loadTexture(category + "/" + name);
    if (!shipped) return nullptr;
    auto copy = createLocalTexture(*shipped);
    // savePNG names the file after the texture, so the requested name is set to make the write
    // land on the damaged copy.
    copy->name = name;
    // A failed write gives null as well, so a returned texture also has its file on disk.
    if (!savePNG(*copy, pathDefault)) return nullptr;
    engine::Log::warning("Picture {}/{} did not decode; copied again from the shipped picture", pathDefault,
                         name);
    return copy;
}

int ShippedPictures::copyCategory(const std::string& category, const std::string& pathDefault) {
    if (!FileSystem::isPlainName(category) || pathDefault.empty()) return 0;
    // Just the parent is created here. Creating pathDefault itself would make copyInto take a
    // first run for a later one and skip the staging.
    const std::string parent = fs::path(pathDefault).parent_path().string();
    if (!FileSystem::createDirectory(parent)) {
        engine::Log::error("Picture folder {} could not be created", parent);
        return 0;
    }
    return copyInto(load(category), pathDefault);
}

}  // namespace hueworks
