/*
 * Works out a picture's share on demand and remembers it under "category/name" together with the
 * stamps of the two files it came from. A call whose stamps both match returns the stored share;
 * otherwise the picture is decoded for its paintable cells and the coloring order is counted
 * against them. The stored shares live in the current engine's module, so of() needs an engine as
 * well as a GameManager.
 */
#include "game/storage/PaintedShare.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "game/picture/PixelGrid.h"
#include "game/storage/GameManager.h"
#include "game/storage/PictureFile.h"
#include "game/storage/ProgressFiles.h"

namespace hueworks {

using engine::FileSystem;

int PaintedShare::Share::percent() const {
    // This test also keeps zero out of the division below. The clamp holds an unfinished picture
    // under 100: 999 of 1000 cells gives 99, and 1 of 300 gives 0.
    if (colourable <= 0 || painted >= colourable) return 100;
    return std::clamp(painted * 100 / colourable, 0, 99);
}

std::optional<std::vector<bool>> PaintedShare::paintableCells(const std::string& picturePath) {
    auto texture = PictureFile::load(picturePath, "share");
    if (!texture) return std::nullopt;
    const auto& pixels = texture->getPixels32();
    const int w = texture->width(), h = texture->height();
    std::vector<bool> paintable(pixels.size());
    // Cells and texture pixels are numbered differently, so each cell looks up its pixel through
    // enginePixelOf; indexing pixels by cell would mark the wrong cells.
    for (int cell = 0; cell < w * h; ++cell)
        paintable[static_cast<std::size_t>(cell)] = !PixelGrid::isWhite(
            PixelGrid::quantize(pixels[static_cast<std::size_t>(PixelGrid::enginePixelOf(cell, w, h))]));
    return paintable;
}

std::optional<PaintedShare::Share> PaintedShare::of(const std::string& category, const std::string& name) {
    GameManager* manager = GameManager::instance.get();
    if (!manager || !FileSystem::isPlainName(category) || !FileSystem::isPlainName(name)) return std::nullopt;
    const std::string orderPath =
        manager->pathStorageFolderPictureProgress + "/" + category + "/ColoredData/" + name;
    const std::string picturePath =
        manager->pathStorageFolderPictureDefault + "/" + category + "/" + name + ".png";
    // Both stamps are taken before the files are read. If a file changes in between, the entry
    // keeps the older stamp and the next call counts again.
    const auto orderStamp = FileSystem::stamp(orderPath);
    const auto pictureStamp = FileSystem::stamp(picturePath);
    if (!orderStamp || !pictureStamp) return std::nullopt;
    auto& entries = engine::Engine::current().get<PaintedShare>().entries_;
    const std::string key = category + "/" + name;
    if (auto it = entries.find(key);
        it != entries.end() && it->second.order == *orderStamp && it->second.picture == *pictureStamp)
        return it->second.share;
    const auto paintable = paintableCells(picturePath);
    const auto order = ProgressFiles::readColoringOrder(orderPath);
    if (!paintable || !order) return std::nullopt;
    std::vector<bool> painted(paintable->size(), false);
    Share share{0, static_cast<int>(std::count(paintable->begin(), paintable->end(), true))};
    // The range tests come first because they guard both lookups. A repeated index counts once: 5,
    // 5, 7 with both cells paintable gives 2.
    for (int cell : order->entries)
        if (cell >= 0 && cell < static_cast<int>(painted.size()) &&
            (*paintable)[static_cast<std::size_t>(cell)] && !painted[static_cast<std::size_t>(cell)]) {
            painted[static_cast<std::size_t>(cell)] = true;
            ++share.painted;
        }
    entries[key] = {*orderStamp, *pictureStamp, share};
    return share;
}

}  // namespace hueworks
