/*
 * Gathers what the calendar shows for a day, trying up to three places for the image: the progress
 * file, the default copy in the user folder, then the shipped asset. Without a GameManager only
 * the shipped asset is tried, and the day counts as not started.
 */
#include "game/daily/DayPicture.h"

#include "engine/io/FileSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "game/storage/GameManager.h"
#include "game/storage/PictureFile.h"

namespace hueworks {

std::optional<DayPicture> DayPicture::load(Today::Day day) {
    auto picture = DailyPicture::of(day);
    if (!picture) return std::nullopt;
    DayPicture out{*picture, nullptr, false, std::nullopt};
    const GameManager* manager = GameManager::instance.get();
    const std::string tail = "/" + picture->category + "/" + picture->name + ".png";
    if (manager) {
        const std::string progress = manager->pathStorageFolderPictureProgress + tail;
        out.started = engine::FileSystem::isFile(progress);
        if (out.started) {
            out.image = PictureFile::load(progress, picture->name);
            out.share = PaintedShare::of(picture->category, picture->name);
        }
        // Also reached when a progress file exists but gives no image: the day then shows the
        // default copy and still counts as started.
        if (!out.image)
            out.image = PictureFile::load(manager->pathStorageFolderPictureDefault + tail, picture->name);
    }
    // A category the library has not copied yet: the shipped picture itself.
    if (!out.image && engine::Resources::exists(picture->category + "/" + picture->name)) {
        out.image = engine::Resources::loadTexture(picture->category + "/" + picture->name);
        if (out.image) out.image->filterMode = engine::FilterMode::Point;
    }
    return out;
}

}  // namespace hueworks
