#pragma once
// The shipped side of a category: its images (read-only assets under pictures/<category>), the
// optional "Locked" list, and the copy of every image into the category's DefaultArts folder that the
// library makes on a category's first run and after an update. Callers pass plain category names.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Texture2D;
}

namespace hueworks {

class ShippedPictures {
public:
    // Every shipped image of the category, each named by its picture name.
    static std::vector<std::shared_ptr<engine::Texture2D>> load(const std::string& category);
    // The picture names the category ships, in byte order, without decoding an image.
    static std::vector<std::string> names(const std::string& category);
    // The "Locked" asset split on "\n" (empty parts stay); nullopt when the category ships none.
    static std::optional<std::vector<std::string>> lockedList(const std::string& category);
    // A CPU-side copy of the same size and pixels, point-filtered, named like the source.
    static std::shared_ptr<engine::Texture2D> createLocalTexture(const engine::Texture2D& image);
    // Writes the image as pathDefault/<name>.png, replacing a file of that name.
    static bool savePNG(const engine::Texture2D& image, const std::string& pathDefault);
    // Copies every shipped image of the category into pathDefault (created when missing), each copy
    // appearing whole or not at all; the number copied.
    static int copyCategory(const std::string& category, const std::string& pathDefault);
    // A fresh copy of one shipped picture in place of a damaged one; null when none is shipped.
    static std::shared_ptr<engine::Texture2D> restorePicture(const std::string& category,
                                                             const std::string& name,
                                                             const std::string& pathDefault);
    // Splits on "\n" only; a trailing "\n" leaves an empty last part.
    static std::vector<std::string> splitLf(const std::string& text);
};

}  // namespace hueworks
