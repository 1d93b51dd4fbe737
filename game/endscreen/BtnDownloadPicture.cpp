/*
 * Saves the finished picture for both the download and the share button. Each goes through
 * savePicture, which sets the caption on success and failure alike; only the download path raises
 * endScreenChose, and it does so before saving.
 */
#include "game/endscreen/BtnDownloadPicture.h"

#include "engine/core/Engine.h"
#include "engine/io/Application.h"
#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Text.h"
#include "game/board/BoardModel.h"
#include "game/play/PlayEvents.h"
#include "platform/gallery/Gallery.h"

namespace hueworks {

bool BtnDownloadPicture::savePicture() {
    bool saved = false;
    if (!board || !board->finishedTexture() || board->picture().empty())
        engine::Log::warning("download: no finished picture to save");
    else
        saved = engine::Engine::current().get<platform::Gallery>().saver().saveImageToGallery(
            *board->finishedTexture(), kAlbum, board->picture().pictureName);
    // Stays until the next save: the picture is in the album (or not) for the rest of the visit.
    if (caption) caption->setText(saved ? kSaved : kNotSaved);
    if (icon && saved && !savedIcon.empty()) icon->setText(savedIcon);
    return saved;
}

void BtnDownloadPicture::saveImgToGallery() {
    PlayEvents::get().endScreenChose.invoke(EndScreenChoice::SavedToGallery);
    savePicture();
}

void BtnDownloadPicture::shareImg() {
    // A failed save ends here, with the caption already saying so, because the folder would not
    // hold the picture.
    if (!savePicture()) return;
    const std::string folder = engine::Engine::current().get<platform::Gallery>().saver().albumFolder(kAlbum);
    // An empty folder means there is no path to open; the picture stays saved all the same.
    if (!folder.empty()) engine::Application::openURL("file://" + folder);
}

}  // namespace hueworks
