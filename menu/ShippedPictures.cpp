/*
 * Reads a category's shipped pictures and its lock list, and copies the pictures to the user's
 * storage as PNG files. copyCategory() loads them all, writes them to a staging folder and moves
 * them to the target by rename; restorePicture() replaces a single file directly. Names that are
 * not plain are refused before they become part of a path. Failures are logged and show in the
 * result as a lower count, false or null.
 */
#include "menu/ShippedPictures.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "engine/io/FileSystem.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture2D.h"
#include "menu/CategoryList.h"

namespace hueworks {

using engine::FileSystem;

namespace {

namespace fs = std::filesystem;

// One file written whole, without a flush of its own (the batch flushes once).
bool writeUnflushed(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // Creates the file or empties an existing one, so no old bytes remain behind a shorter
    // picture.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A signal that interrupts the write is no failure; the same remainder is tried again.
        if (n < 0 && errno == EINTR) continue;
        // Zero progress also ends the loop, which could otherwise spin forever.
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    // close() stands first so that the descriptor is released after a short write too; an error it
    // reports counts as a failed write.
    return ::close(fd) == 0 && done == bytes.size();
}

// Copies are staged beside the target and renamed into place, so a copy appears complete or not at
// all (on a first run the whole folder does). They are not flushed one by one: they can always be
// made again from the shipped pictures, and a copy that does not decode is (restorePicture).
int stageAndPlace(const std::vector<std::shared_ptr<engine::Texture2D>>& images, const std::string& target) {
    // Beside the target, and so normally on the same file system, which rename needs. The target
    // must not end in a slash, or the staging folder would land inside it.
    const std::string stage = target + ".staging";
    std::error_code ec;
    // Clears what an interrupted run left behind. It is also needed for the next check:
    // create_directories returns false for a folder that already exists.
    fs::remove_all(stage, ec);
    if (!fs::create_directories(stage, ec)) {
        engine::Log::error("Picture folder {} could not be created: {}", stage, ec.message());
        return 0;
    }
    std::vector<std::string> staged;
    for (const auto& image : images) {
        if (!image) continue;
        const std::string file = image->name + ".png";
        if (writeUnflushed(stage + "/" + file, ShippedPictures::createLocalTexture(*image)->encodeToPNG()))
            staged.push_back(file);
        else
            engine::Log::error("Picture copy {}/{} could not be written", stage, file);
    }
    int placed = 0;
    // With no target yet, one rename brings in the whole folder, even when the category has no
    // pictures.
    if (!fs::exists(target)) {
        fs::rename(stage, target, ec);
        if (ec) {
            // Logged before the clean-up, because remove_all overwrites ec.
            engine::Log::error("Picture folder {} could not be put in place: {}", target, ec.message());
            fs::remove_all(stage, ec);
            return 0;
        }
        placed = static_cast<int>(staged.size());
    } else {
        // An existing folder is updated file by file: a copy of the same name is replaced, other
        // files stay, and one failed rename does not stop the rest.
        for (const std::string& file : staged) {
            fs::rename(stage + "/" + file, target + "/" + file, ec);
            if (ec)
                engine::Log::error("Picture copy {}/{} could not be put in place: {}", target, file,
                                   ec.message());
            else
                ++placed;
        }
        fs::remove_all(stage, ec);
    }
    return placed;
}

}  // namespace

std::vector<std::shared_ptr<engine::Texture2D>> ShippedPictures::load(const std::string& category) {
    if (!CategoryList::isPlainName(category)) return {};
    return engine::Resources::loadAllTextures(category);
}

// A name that is not plain gives nullopt too, the same answer as a category without a list.
std::optional<std::vector<std::string>> ShippedPictures::lockedList(const std::string& category) {
    if (!CategoryList::isPlainName(category)) return std::nullopt;
    auto text = engine::Resources::loadText("pictures/" + category + "/Locked");
    if (!text) return std::nullopt;
    return splitLf(*text);
}

// Text with n line feeds gives n + 1 parts: "a\n\nb" becomes "a", "" and "b". A carriage return
// stays in its part.
std::vector<std::string> ShippedPictures::splitLf(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const auto lf = text.find('\n', from);
        parts.push_back(text.substr(from, lf == std::string::npos ? std::string::npos : lf - from));
        if (lf == std::string::npos) return parts;
        from = lf + 1;
    }
}

std::shared_ptr<engine::Texture2D> ShippedPictures::createLocalTexture(const engine::Texture2D& image) {
    auto copy = std::make_shared<engine::Texture2D>(image.width(), image.height());
    copy->setPixels32(image.getPixels32());
    copy->filterMode = engine::FilterMode::Point;
    copy->name = image.name;
    return copy;
}

bool ShippedPictures::savePNG(const engine::Texture2D& image, const std::string& pathDefault) {
    const std::string path = pathDefault + "/" + image.name + ".png";
    if (FileSystem::writeAllBytes(path, image.encodeToPNG())) return true;
    engine::Log::error("Picture copy {} could not be written", path);
    return false;
}

// The copy is returned only once it is saved, so a failed write gives null even though the picture
// was loaded. The folder is not created here.
std::shared_ptr<engine::Texture2D> ShippedPictures::restorePicture(const std::string& category,
                                                                   const std::string& name,
                                                                   const std::string& pathDefault) {
    if (!CategoryList::isPlainName(category) || !CategoryList::isPlainName(name)) return nullptr;
    if (!engine::Resources::exists(category + "/" + name)) return nullptr;
    auto shipped = engine::Resources::loadTexture(category + "/" + name);
    if (!shipped) return nullptr;
    auto copy = createLocalTexture(*shipped);
    // savePNG() builds the file name from the image's name, so the requested name is set to hit
    // the damaged file.
    copy->name = name;
    if (!savePNG(*copy, pathDefault)) return nullptr;
    engine::Log::warning("Picture {}/{} did not decode; copied again from the shipped picture", pathDefault,
                         name);
    return copy;
}

int ShippedPictures::copyCategory(const std::string& category, const std::string& pathDefault) {
    if (!CategoryList::isPlainName(category) || pathDefault.empty()) return 0;
    // Only the parent is created: a missing target tells stageAndPlace() to move the whole folder
    // in at once.
    const std::string parent = fs::path(pathDefault).parent_path().string();
    if (!FileSystem::createDirectory(parent)) {
        engine::Log::error("Picture folder {} could not be created", parent);
        return 0;
    }
    return stageAndPlace(load(category), pathDefault);
}

}  // namespace hueworks
