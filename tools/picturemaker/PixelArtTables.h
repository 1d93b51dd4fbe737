#pragma once
// The character tables of the pixel-art book, one file per theme.
#include <vector>

#include "tools/picturemaker/PixelArtBook.h"

namespace hueworks::picturemaker {

void appendTutorialArt(std::vector<ArtTable>& out);

}  // namespace hueworks::picturemaker
