#pragma once
// Generated ornaments, one per seed: "mandala:SEED" (rings of petals, scallops, dots and bands
// repeated round the centre, on a patterned ground) and "kaleido:SEED" (a tile mirrored four ways
// and repeated, framed by a border). Drawn straight at the picture's size.
#include <optional>
#include <string>

#include "game/picture/PixelImage.h"

namespace hueworks::picturemaker {

class PatternArt {
public:
    static std::optional<PixelImage> mandala(const std::string& seed, int width, int height,
                                             std::string& error);
    static std::optional<PixelImage> kaleido(const std::string& seed, int width, int height,
                                             std::string& error);
};

}  // namespace hueworks::picturemaker
