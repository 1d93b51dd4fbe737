#pragma once
// What a day of the calendar shows of its picture: the image (its progress image once started, else
// the picture itself, point-filtered), whether it is started and its painted share.
#include <memory>
#include <optional>

#include "game/daily/DailyPicture.h"
#include "game/storage/PaintedShare.h"

namespace engine {
class Texture2D;
}

namespace hueworks {

struct DayPicture {
    DailyPicture::Picture picture;
    std::shared_ptr<engine::Texture2D> image;  // null when no copy of the picture could be read
    bool started = false;
    std::optional<PaintedShare::Share> share;  // while started

    // The day's picture as the user folder has it now; none for a day without a picture.
    static std::optional<DayPicture> load(Today::Day day);
};

}  // namespace hueworks
