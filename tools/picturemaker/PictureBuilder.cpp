/*
 * Turns one list entry into a finished picture by choosing a route from the source's kind. Vector
 * art, stacks, worlds and named scenes all become a Scene, which is rendered several times too
 * large and then brought down to cells by PictureConverter. The remaining kinds are drawn directly
 * at the final size and skip that conversion. The painter callbacks link the two routes, letting a
 * scene layer hold either vector art or pixel art. Failures travel up as nullopt, with error
 * passed along to hold the reason.
 */
#include "tools/picturemaker/PictureBuilder.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "game/picture/GridColor.h"
#include "game/picture/PaintableCells.h"
#include "tools/picturemaker/LetterArt.h"
#include "tools/picturemaker/MonsterArt.h"
#include "tools/picturemaker/PatternArt.h"
#include "tools/picturemaker/PixelArtBook.h"
#include "tools/picturemaker/ShapeArt.h"
#include "tools/picturemaker/SvgRaster.h"
#include "tools/picturemaker/WorldArt.h"

namespace hueworks::picturemaker {

namespace {

// Vector art is drawn several times finer than the picture, so the majority vote of the
// scale-down decides every cell from many samples: crisp edges, thin lines kept.
int supersampling(int longSide) {
    // Samples per cell along one side: a long side of 128 gives 8, 200 gives 5 and 256 gives 4.
    // The inner max avoids a division by zero.
    return std::clamp(1024 / std::max(longSide, 1), 4, 8);
}

// Cuts at the first colon only, so "world:SETTING:SEED" leaves "SETTING:SEED" to be split again.
// Without a colon the whole text is the kind and the argument is empty.
std::pair<std::string, std::string> split(const std::string& source) {
    const auto cut = source.find(':');
    if (cut == std::string::npos) return {source, ""};
    return {source.substr(0, cut), source.substr(cut + 1)};
}

// A finished pixel picture as a scene layer: the white around the subject (reached from the
// border) becomes transparent; white inside it (eyes, teeth) stays.
PixelImage cutOut(const PixelImage& picture) {
    PixelImage out = picture;
    // An explicit stack keeps a large white area from exhausting the call stack. Positions outside
    // the picture may be pushed, as contains() drops them when they are popped.
    std::vector<std::pair<int, int>> stack;
    for (int x = 0; x < picture.width(); ++x)
        stack.emplace_back(x, 0), stack.emplace_back(x, picture.height() - 1);
    for (int y = 0; y < picture.height(); ++y)
        stack.emplace_back(0, y), stack.emplace_back(picture.width() - 1, y);
    while (!stack.empty()) {
        const auto [x, y] = stack.back();
        stack.pop_back();
        // Alpha 0 doubles as the visited mark; without that test the fill might return to cleared
        // cells. Only the four direct neighbours are followed, so white enclosed by a diagonal
        // line stays.
        if (!out.contains(x, y) || out.at(x, y).a == 0 || !isGridWhite(out.at(x, y))) continue;
        out.set(x, y, Color32{0, 0, 0, 0});
        stack.insert(stack.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    return out;
}

}  // namespace

// The other members are built from inputs_, not from the parameter, which has been moved from by
// then. This needs inputs_ to stay declared first in the class.
PictureBuilder::PictureBuilder(BuildInputs inputs)
    : inputs_(std::move(inputs)), art_(inputs_.art), emoji_(inputs_.emojiFontPath) {}

std::optional<PixelImage> PictureBuilder::drawPixelArt(const std::string& source, int width, int height,
                                                       const ConvertOptions& o, std::string& error) const {
    const auto [kind, arg] = split(source);
    if (kind == "letter") return LetterArt::draw(inputs_.fontPath, arg, width, height, o, error);
    if (kind == "monster") return MonsterArt::draw(arg, width, height, o, error);
    if (kind == "dino") return ShapeArt::drawDinosaur(arg, width, height, o, error);
    if (kind == "art") return PixelArtBook::draw(arg, width, height, o, error);
    if (kind == "mandala") return PatternArt::mandala(arg, width, height, error);
    if (kind == "kaleido") return PatternArt::kaleido(arg, width, height, error);
    error = "unknown source kind '" + kind + "'";
    return std::nullopt;
}

// Both callbacks capture this, so the painter must not outlive the builder. pixelsPerCell matters
// only to pixel-art layers; callers that just want an aspect pass 1.
ArtPainter PictureBuilder::painter(double pixelsPerCell) const {
    ArtPainter p;
    p.aspect = [this](const std::string& source) {
        const auto [kind, arg] = split(source);
        if (kind == "emoji") return emoji_.aspect(arg);
        if (!VectorArt::isVectorKind(kind)) return 1.0;
        std::string error;
        const auto doc = art_.document(kind, arg, error);
        // A document that cannot be loaded counts as square and its error is dropped here; paint
        // loads it again and passes the error on.
        return doc ? SvgRaster::aspect(*doc) : 1.0;
    };
    p.paint = [this, pixelsPerCell](const std::string& source, int w, int h,
                                    std::string& error) -> std::optional<PixelImage> {
        const auto [kind, arg] = split(source);
        if (kind == "emoji") return emoji_.render(arg, w, h, error);
        if (VectorArt::isVectorKind(kind)) {
            const auto doc = art_.document(kind, arg, error);
            if (!doc) return std::nullopt;
            return SvgRaster::render(*doc, w, h, error);
        }
        // Pixel art keeps its own pixels: drawn at the picture's cell size, then enlarged.
        const int k = std::max(1, static_cast<int>(std::lround(pixelsPerCell)));
        // A layer 80 pixels wide at 8 pixels per cell is drawn 10 cells wide, and never less than
        // 8. Default options are passed because the entry's own mirror, hue and colours are
        // applied to the whole scene at the end of build().
        auto small = drawPixelArt(source, std::max(8, w / k), std::max(8, h / k), ConvertOptions{}, error);
        if (!small) return std::nullopt;
        return cutOut(*small).upscaled(k);
    };
    return p;
}

std::optional<PixelImage> PictureBuilder::composeScene(const Scene& scene, int width, int height,
                                                       std::string& error) const {
    // A 32 by 32 picture of a scene 1 unit square gets 30 cells per unit and 8 samples per cell,
    // so 240 pixels per unit. Scene width and height must be above zero.
    const int k = supersampling(std::max(width, height));
    // Cells per canvas unit, fitted inside the one-cell margin.
    const double cells = std::min((width - 2) / scene.width, (height - 2) / scene.height);
    return SceneComposer::render(scene, cells * k, k, painter(k), error);
}

std::optional<PixelImage> PictureBuilder::build(const PictureEntry& e, std::string& error) const {
    const std::string kind = e.kind(), arg = e.argument();
    const int width = e.options.width, height = e.options.height > 0 ? e.options.height : width;
    std::optional<PixelImage> source;
    if (VectorArt::isVectorKind(kind)) {
        const Scene single{arg, 1, 1, {SceneLayer{SceneLayer::Art, {}, 0, 0, 1, 0, e.source}}};
        Scene fitted = single;
        // The canvas takes the drawing's own proportions: an aspect of 2 gives height 0.5. The
        // lower limit of 0.05 prevents division by zero and caps the height at 20 units.
        fitted.height = 1 / std::max(painter(1).aspect(e.source), 0.05);
        source = composeScene(fitted, width, height, error);
    } else if (kind == "stack") {
        if (auto scene = SceneComposer::parseStack(arg, error))
            source = composeScene(*scene, width, height, error);
    } else if (kind == "world") {
        const auto [setting, seedText] = split(arg);
        unsigned seed = 0;
        // A missing second colon leaves seedText empty, which from_chars rejects, so both mistakes
        // end in the same message.
        if (std::from_chars(seedText.data(), seedText.data() + seedText.size(), seed).ec != std::errc{}) {
            error = "expected world:SETTING:SEED";
            return std::nullopt;
        }
        if (auto scene = WorldArt::compose(setting, seed, e.subjects, width, height, painter(1), error))
            source = composeScene(*scene, width, height, error);
    } else if (kind == "scene") {
        const auto it = inputs_.scenes.find(arg);
        if (it == inputs_.scenes.end())
            error = "no scene '" + arg + "' in the scenes file";
        else
            source = composeScene(it->second, width, height, error);
    } else {
        // Already at cell size, so it bypasses convert(), which would crop the drawing to its
        // bounds and scale it again.
        auto drawn = drawPixelArt(e.source, width, height, e.options, error);
        // Hand-drawn tables are kept cell for cell (the tutorial's cells are part of its guide).
        if (!drawn || kind == "art") return drawn;
        return tidy(*drawn);
    }
    // The branches above leave source empty on failure instead of returning, so this one check
    // covers them all.
    if (!source) return std::nullopt;
    // The entry's mirror, hue, background, outline and colour limit take effect here, on the
    // composed scene. tidy() follows because only now do the final cells exist.
    return tidy(PictureConverter::convert(*source, e.options));
}

}  // namespace hueworks::picturemaker
