#pragma once
// Settings drawn from a seed, with subjects placed in them: "world:SETTING:SEED" in the list,
// the subjects given as with=SOURCE+SOURCE (a bare hex code is an emoji; a leading ^ puts the
// subject in the sky or on the wall instead of on the ground; the first one is the main subject).
// Settings: meadow, spring, autumn, winter, night, sunset, beach, underwater, desert, jungle,
// volcano, mountains, lake, room, table, space, alien, cave, candy, city, farm, pond, fireside,
// pattern. Landscapes without subjects get trees, houses and flowers of their own.
#include <optional>
#include <string>
#include <vector>

#include "tools/picturemaker/SceneComposer.h"

namespace hueworks::picturemaker {

class WorldArt {
public:
    static const std::vector<std::string>& settings();
    // The scene on a canvas of width × height units (one unit a cell of the picture); the painter
    // gives the subjects' shapes, so that they can be placed clear of each other.
    static std::optional<Scene> compose(const std::string& setting, unsigned seed,
                                        const std::vector<std::string>& subjects, int width, int height,
                                        const ArtPainter& painter, std::string& error);
};

}  // namespace hueworks::picturemaker
