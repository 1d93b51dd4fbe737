#include "tools/picturemaker/ShippedPictures.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "engine/io/FileSystem.h"
#include "game/picture/PaintableCells.h"
#include "tools/picturemaker/PngFiles.h"

namespace hueworks::picturemaker {

namespace fs = std::filesystem;

CategoryListing listCategory(const std::string& root, const std::string& category) {
    CategoryListing out{category, {}, {}};
    std::error_code ec;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fs::path(root) / category, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".png") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::string error;
        auto image = readPng(file.string(), &error);
        out.pictures.push_back(
            PictureInfo{file.stem().string(), image ? image->width() : 0, image ? image->height() : 0});
        out.files.push_back(file.string());
    }
    return out;
}

std::vector<std::string> checkShippedPictures(const std::string& root) {
    std::vector<std::string> problems;
    auto report = [&](const std::string& where, const std::vector<std::string>& found) {
        for (const std::string& f : found) problems.push_back(where + ": " + f);
    };
    int scenes = 0;
    for (const std::string& category : kCategories) {
        const CategoryListing listing = listCategory(root, category);
        for (const PictureInfo& p : listing.pictures)
            scenes += std::max(p.width, p.height) >= kSceneSide ? 1 : 0;
        for (std::size_t i = 0; i < listing.files.size(); ++i) {
            std::string error;
            auto image = readPng(listing.files[i], &error);
            const std::string where = category + "/" + listing.pictures[i].name;
            if (!image) {
                problems.push_back(where + ": " + error);
                continue;
            }
            const bool tutorial = category == "Tutorial" && listing.pictures[i].name == "1_1";
            report(where, tutorial ? checkTutorialPicture(*image) : checkPicture(*image));
            if (!tutorial) report(where, checkPaintable(*image));
        }
        if (category == "Tutorial") {
            const bool hasFirst = std::any_of(listing.pictures.begin(), listing.pictures.end(),
                                              [](const PictureInfo& p) { return p.name == "1_1"; });
            if (!hasFirst) problems.push_back("Tutorial: no picture 1_1");
            continue;
        }
        report(category, checkCategory(listing.pictures));
        const auto locked = engine::FileSystem::readAllText((fs::path(root) / category / "Locked").string());
        if (!locked)
            problems.push_back(category + ": no Locked list");
        else
            report(category + "/Locked", checkLockedList(*locked, listing.pictures));
    }
    if (scenes < kScenesInLibrary)
        problems.push_back(fmt::format("library: {} pictures {} or more on the long side, at least {}",
                                       scenes, kSceneSide, kScenesInLibrary));
    return problems;
}

}  // namespace hueworks::picturemaker
