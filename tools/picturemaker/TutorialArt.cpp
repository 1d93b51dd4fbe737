#include "tools/picturemaker/PixelArtTables.h"

namespace hueworks::picturemaker {

// The guided first picture, a house in the sun. Colours take palette indices by first appearance
// in cell order (right to left, top to bottom): sky 1, sun 2, roof 3, wall 4, grass 5. So the grass
// at cell 734 (row 22, second column) is colour 5, and cell 434 (row 13, column 13) lies in the sky,
// the largest patch, where the bomb and the paint bucket show what they do.
void appendTutorialArt(std::vector<ArtTable>& out) {
    out.push_back(ArtTable{"tutorial",
                           {{'S', {153, 204, 255, 255}},
                            {'Y', {255, 204, 51, 255}},
                            {'R', {204, 51, 51, 255}},
                            {'W', {255, 204, 153, 255}},
                            {'G', {102, 204, 76, 255}},
                            {'B', {178, 128, 76, 255}},
                            {'g', {51, 153, 51, 255}},
                            {'P', {255, 128, 178, 255}}},
                           {
                               "................................", ".SSSSSSSSSSSSSSSSSSSSSSSSSSSSSS.",
                               ".SSSSYYYSSSSSS.....SSSSSSSSSSSS.", ".SSSYYYYYSSSS........SSSSSSSSSS.",
                               ".SSYYYYYYYSSSS......SSSSSSSSSSS.", ".SSYYYYYYYSSSSSSSSSSSSSSSSRRSSS.",
                               ".SSYYYYYYYSSSSSSSSSSSSSSSSRRSSS.", ".SSSYYYYYSSSSSSSSSSSSSRRRSRRSSS.",
                               ".SSSSYYYSSSSSSSSSSSSSRRRRRSSSSS.", ".SSSSSSSSSSSSSSSSSSSRRRRRRRSSSS.",
                               ".SSSSSSSSSSSSSSSSSSRRRRRRRRRSSS.", ".SSSSSSSSSSSSSSSSSRRRRRRRRRRRSS.",
                               ".SSSSSSSSSSSSSSSSRRRRRRRRRRRRRS.", ".SSSSSSSSSSSSSSSSSWWWWWWWWWWWSS.",
                               ".SSSSSSSSSSSSSSSSSWSSSWWWSSSWSS.", ".SSSSSSSSSSSSSSSSSWS.SWWWS.SWSS.",
                               ".SSSSSSSSSSSSSSSSSWSSSWWWSSSWSS.", ".SSSSSSSSSSSSSSSSSWWWWRRRWWWWSS.",
                               ".SSSSSSSSSSSSSSSSSWWWWRYRWWWWSS.", ".SSSSSSSSSSSSSSSSSWWWWRRRWWWWSS.",
                               ".SSSSSSSSSSSSSSSSSWWWWRRRWWWWSS.", ".GGGGGGGGGGGGGGGGGGGGGBBBGGGGGG.",
                               ".GGGGGggGGGGGGGGGggGGGBBBGGGGGG.", ".GGGPGGGGGGGggGGGGGGGGBBBGGGPgg.",
                               ".GGPYPGGGGGGGPGGGGGGGBBBBBGPYPG.", ".ggGPGGGPGGGPYPGGGGGGBBBBBGGPGG.",
                               ".GGGGGGPYPGGGPGGPGGGgBBBBBGGGGG.", ".GGPGGGGPGGGGGGPYPGGBBBBBBBGPGG.",
                               ".GPYPGGGGGGPGGGGPGGGBBBBBBBPYPG.", ".GGPGGGGGGPYPGGGGGGGBBBBBBBGPGG.",
                               ".GGGGGggGGGPGGGGGGGBBBBBBBBBGGG.", "................................",
                           }});
}

}  // namespace hueworks::picturemaker
