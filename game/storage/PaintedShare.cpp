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
    if (colourable <= 0 || painted >= colourable) return 100;
    return std::clamp(painted * 100 / colourable, 0, 99);
}

std::optional<int> PaintedShare::colourableCells(const std::string& picturePath, int* cellCount) {
    auto texture = PictureFile::load(picturePath, "share");
    if (!texture) return std::nullopt;
    int count = 0;
    for (const engine::Color32& c : texture->getPixels32())
        if (!PixelGrid::isWhite(PixelGrid::quantize(c))) ++count;
    if (cellCount) *cellCount = texture->width() * texture->height();
    return count;
}

std::optional<PaintedShare::Share> PaintedShare::of(const std::string& category, const std::string& name) {
    GameManager* manager = GameManager::instance.get();
    if (!manager || !FileSystem::isPlainName(category) || !FileSystem::isPlainName(name)) return std::nullopt;
    const std::string orderPath =
        manager->pathStorageFolderPictureProgress + "/" + category + "/ColoredData/" + name;
    const std::string picturePath = manager->pathStorageFolderPictureDefault + "/" + category + "/" + name + ".png";
    const auto orderStamp = FileSystem::stamp(orderPath);
    const auto pictureStamp = FileSystem::stamp(picturePath);
    if (!orderStamp || !pictureStamp) return std::nullopt;
    auto& entries = engine::Engine::current().get<PaintedShare>().entries_;
    const std::string key = category + "/" + name;
    if (auto it = entries.find(key);
        it != entries.end() && it->second.order == *orderStamp && it->second.picture == *pictureStamp)
        return it->second.share;
    int cells = 0;
    const auto colourable = colourableCells(picturePath, &cells);
    const auto order = ProgressFiles::readColoringOrder(orderPath);
    if (!colourable || !order) return std::nullopt;
    std::vector<bool> seen(static_cast<std::size_t>(cells), false);
    int painted = 0;
    for (int cell : order->entries)
        if (cell >= 0 && cell < cells && !seen[static_cast<std::size_t>(cell)]) {
            seen[static_cast<std::size_t>(cell)] = true;
            ++painted;
        }
    const Share share{std::min(painted, *colourable), *colourable};
    entries[key] = {*orderStamp, *pictureStamp, share};
    return share;
}

}  // namespace hueworks
