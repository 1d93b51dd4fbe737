#include "tools/picturemaker/sound/SoundSet.h"

namespace hueworks::picturemaker {

bool writeSoundSet(const std::string&) { return true; }

}  // namespace hueworks::picturemaker
