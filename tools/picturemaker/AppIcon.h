#pragma once
// The application icon: a rounded tile holding a small painted pixel heart with one cell still
// showing its number, drawn at any size.
#include <string>

#include "game/picture/PixelImage.h"

namespace hueworks::picturemaker {

PixelImage drawAppIcon(int size);
// hueworks-SIZE.png for the usual launcher sizes.
bool writeAppIcons(const std::string& folder);

}  // namespace hueworks::picturemaker
