#pragma once
// The game's sound effects and music tracks, synthesized: short WAV effects (a colour used up, a
// picture finished, a progress celebration, the bomb, the paint bucket, a button click) and
// music loops in Ogg Vorbis whose length is a whole number of bars and whose tails wrap around.
#include <string>
#include <vector>

#include "tools/picturemaker/sound/AudioFiles.h"

namespace hueworks::picturemaker {

struct NamedSound {
    std::string file;  // name inside the sounds folder
    Sound sound;
    bool loop = false;
};

std::vector<NamedSound> makeSoundEffects();
std::vector<NamedSound> makeMusicTracks();
bool writeSoundSet(const std::string& folder);

}  // namespace hueworks::picturemaker
