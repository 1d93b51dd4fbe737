#include "menu/ShippedPictures.h"

#include "engine/io/FileSystem.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture2D.h"
#include "menu/CategoryList.h"

namespace hueworks {

using engine::FileSystem;

std::vector<std::shared_ptr<engine::Texture2D>> ShippedPictures::load(const std::string& category) {
    if (!CategoryList::isPlainName(category)) return {};
    return engine::Resources::loadAllTextures(category);
}

std::optional<std::vector<std::string>> ShippedPictures::lockedList(const std::string& category) {
    if (!CategoryList::isPlainName(category)) return std::nullopt;
    auto text = engine::Resources::loadText("pictures/" + category + "/Locked");
    if (!text) return std::nullopt;
    return splitLf(*text);
}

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

int ShippedPictures::copyCategory(const std::string& category, const std::string& pathDefault) {
    const auto shipped = load(category);
    if (!FileSystem::createDirectory(pathDefault)) {
        engine::Log::error("Picture folder {} could not be created", pathDefault);
        return 0;
    }
    int copied = 0;
    for (const auto& image : shipped)
        if (image && savePNG(*createLocalTexture(*image), pathDefault)) ++copied;
    return copied;
}

}  // namespace hueworks
