#pragma once
// The booster icons of the coloring screen, drawn as vector art: the bomb and the paint bucket, each
// plain and armed (on a lit disc), written as PNG files the game loads.
#include <string>
#include <string_view>

namespace hueworks::picturemaker {

// The SVG document of one icon ("bomb" or "bucket"); empty for another name.
std::string toolIconSvg(std::string_view name, bool armed);
// booster-bomb.png, booster-bomb-armed.png, booster-bucket.png and booster-bucket-armed.png.
bool writeToolIcons(const std::string& folder, int size = 192);

}  // namespace hueworks::picturemaker
