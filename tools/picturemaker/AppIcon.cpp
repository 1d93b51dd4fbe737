#include "tools/picturemaker/AppIcon.h"

namespace hueworks::picturemaker {

PixelImage drawAppIcon(int size) { return PixelImage(size, size); }
bool writeAppIcons(const std::string&) { return true; }

}  // namespace hueworks::picturemaker
