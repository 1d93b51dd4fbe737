/*
 * Turns two hand-written SVG fragments into the plain and armed booster icons. One helper picks
 * the fragment, fills in its scale and wraps it in a 100 by 100 view box; the text then goes
 * either straight to the caller or through SvgRaster and writePng into a file. Nothing is kept
 * between calls, and both routes share the helper, so a PNG is drawn from the same document that
 * toolIconSvg returns.
 */
#include "tools/picturemaker/ToolIcons.h"

#include <fmt/format.h>

#include <filesystem>

#include "tools/picturemaker/PngFiles.h"
#include "tools/picturemaker/SvgRaster.h"

namespace hueworks::picturemaker {

namespace {

// Armed, the icon sits on a lit disc in the screen's accent colour.
constexpr const char* kLitDisc = R"svg(<circle cx="50" cy="50" r="48" fill="#f57331"/>
<circle cx="50" cy="50" r="44" fill="none" stroke="#ffffff" stroke-opacity="0.55" stroke-width="3"/>)svg";

// A round bomb with a shine, its cap and a burning fuse.
constexpr const char* kBomb = R"svg(<g transform="translate(50 50) scale({scale}) translate(-50 -50)">
<path d="M62 30 Q70 14 82 17" fill="none" stroke="#8a6a4c" stroke-width="5" stroke-linecap="round"/>
<rect x="51" y="24" width="19" height="15" rx="3" fill="#60667c" transform="rotate(40 60.5 31.5)"/>
<circle cx="44" cy="60" r="29" fill="#2f3447"/>
<circle cx="44" cy="60" r="29" fill="none" stroke="#1d2030" stroke-width="2"/>
<ellipse cx="33" cy="49" rx="9" ry="5.5" fill="#ffffff" fill-opacity="0.45" transform="rotate(-38 33 49)"/>
<path d="M85 5 L88 13 L96 12 L90 18 L95 25 L87 22 L84 30 L81 22 L73 24 L78 17 L73 11 L81 13 Z" fill="#ffb21f"/>
<circle cx="84.5" cy="17.5" r="4" fill="#fff4b0"/>
</g>)svg";

// A tilted paint bucket with its handle, paint pouring from the rim and a drop below.
constexpr const char* kBucket = R"svg(<g transform="translate(50 50) scale({scale}) translate(-50 -50)">
<path d="M20 44 Q32 6 62 30" fill="none" stroke="#2c3347" stroke-width="5" stroke-linecap="round"/>
<path d="M17 42 L63 29 L70 72 Q71 79 64 81 L36 88 Q29 90 27 83 Z" fill="#3f6fc6"/>
<path d="M17 42 L63 29 L65 41 L20 54 Z" fill="#5a8ae0"/>
<ellipse cx="40" cy="35.5" rx="24" ry="6.5" fill="#9dbcf0" transform="rotate(-16 40 35.5)"/>
<ellipse cx="40" cy="35.5" rx="19" ry="4" fill="#e8467f" transform="rotate(-16 40 35.5)"/>
<path d="M58 30 Q82 30 84 56 Q85 66 79 67 Q73 67 74 58 Q74 42 59 37 Z" fill="#e8467f"/>
<path d="M80 74 Q86 82 86 86 A6 6 0 0 1 74 86 Q74 82 80 74 Z" fill="#e8467f"/>
</g>)svg";

// The art is itself a format string, parsed at run time: {scale} is its one placeholder, so a
// literal brace added to a fragment has to be doubled. The lit disc goes in front of the art
// because SVG paints in document order.
std::string document(std::string_view name, bool armed) {
    const char* art = name == "bomb" ? kBomb : name == "bucket" ? kBucket : nullptr;
    if (!art) return {};
    // Scaling runs about the centre (50, 50). The tip of the bomb's spark at (96, 12) lies about
    // 59.7 from it, outside the disc's radius of 48; times 0.78 that is 46.5, inside.
    const std::string body = fmt::format(fmt::runtime(art), fmt::arg("scale", armed ? 0.78 : 1.0));
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">{}{}</svg>)",
                       armed ? kLitDisc : "", body);
}

}  // namespace

std::string toolIconSvg(std::string_view name, bool armed) {
    return document(name, armed);
}

// A failed icon does not stop the others; the result is true only when all four were drawn and
// written.
bool writeToolIcons(const std::string& folder, int size) {
    bool ok = true;
    for (const char* name : {"bomb", "bucket"})
        for (bool armed : {false, true}) {
            std::string error;
            const auto image = SvgRaster::render(document(name, armed), size, size, error);
            const auto path =
                std::filesystem::path(folder) / fmt::format("booster-{}{}.png", name, armed ? "-armed" : "");
            if (!image) {
                fmt::print(stderr, "{}: {}\n", path.string(), error);
                ok = false;
                continue;
            }
            // writePng stands left of && so that it still runs after an earlier icon has failed.
            ok = writePng(path.string(), *image) && ok;
        }
    return ok;
}

}  // namespace hueworks::picturemaker
