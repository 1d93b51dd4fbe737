/*
 * Adds no tables: the list passed in comes back unchanged.
 */
#include "tools/picturemaker/PixelArtTables.h"

namespace hueworks::picturemaker {

void appendDinosaurArt(std::vector<ArtTable>&) {}

}  // namespace hueworks::picturemaker
