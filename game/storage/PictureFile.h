#pragma once
// Pictures and progress images read from the data folder. Whatever a file holds, it costs no more than
// the largest picture the game plays: a larger one is refused from its PNG header, before decoding.
#include <memory>
#include <string>

#include "engine/render/Texture2D.h"
#include "game/storage/FileLimits.h"

namespace hueworks {

class PictureFile {
public:
    static constexpr int kMaxSide = FileLimits::kPictureMaxSide;
    static constexpr const char* kMissing = "The file is missing.";

    // The image, point-filtered and named `name`; nothing (with *why for the log or the player) when the
    // file is missing, is not a PNG or is larger than kMaxSide on a side.
    static std::shared_ptr<engine::Texture2D> load(const std::string& path, const std::string& name,
                                                   std::string* why = nullptr);
};

}  // namespace hueworks
