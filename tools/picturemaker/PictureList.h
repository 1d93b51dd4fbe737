#pragma once
// The list file that says which source becomes which picture. One picture a line:
//   Category/name  width[xheight]  colours  source  [mirror] [hue=DEG] [bg=RRGGBB] [outline] [locked]
// Sources: svg:CODE (CODE.svg in the SVG folder), icon:NAME (an icon of the icon set),
// stack:CODE@x,y,scale+CODE@x,y,scale (SVG layers on a 64-unit canvas), scene:NAME (a scene of
// the scenes file), letter:X (drawn from the font), monster:N (the Vuvaruv family), art:NAME
// (built-in pixel art), dino:KIND[:SET] (drawn from shapes), emoji:CODE (a glyph of the emoji
// font), mandala:SEED and kaleido:SEED (generated ornaments), world:SETTING:SEED (a generated
// setting, its subjects given by with=SOURCE+SOURCE). "#" starts a comment.
#include <string>
#include <vector>

#include "tools/picturemaker/PictureConverter.h"

namespace hueworks::picturemaker {

struct PictureEntry {
    std::string category;
    std::string name;
    std::string source;  // kind ":" argument
    ConvertOptions options;
    bool locked = false;
    std::vector<std::string> subjects;  // with=A+B+C: the subjects of a world: source
    int line = 0;

    std::string kind() const { return source.substr(0, source.find(':')); }
    std::string argument() const {
        const auto cut = source.find(':');
        return cut == std::string::npos ? std::string() : source.substr(cut + 1);
    }
};

// Bad lines are reported in errors ("line N: ...") and left out.
std::vector<PictureEntry> parsePictureList(const std::string& text, std::vector<std::string>& errors);

}  // namespace hueworks::picturemaker
