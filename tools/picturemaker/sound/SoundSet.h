#pragma once
// The game's sound effects and music tracks, synthesized.
#include <string>

namespace hueworks::picturemaker {

bool writeSoundSet(const std::string& folder);

}  // namespace hueworks::picturemaker
