#pragma once
// The Vuvaruv family: friendly little monsters drawn from a seed. Each seed picks a body shape,
// colours, eyes, mouth, horns or antennae, arms, feet and spots; the same seed always gives the
// same monster at any size.
#include <optional>
#include <string>

#include "tools/picturemaker/PictureConverter.h"

namespace hueworks::picturemaker {

class MonsterArt {
public:
    static std::optional<PixelImage> draw(const std::string& seed, int width, int height,
                                          const ConvertOptions& options, std::string& error);
};

}  // namespace hueworks::picturemaker
