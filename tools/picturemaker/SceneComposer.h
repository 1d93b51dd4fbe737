#pragma once
// Scenes: several subjects placed on a simple background, composed before a picture is made of
// them. A scene is a canvas in free units with layers drawn in order: a fill, rectangles and
// ellipses (sky, ground, hills, water) and art boxes whose top-left corner and width are given in
// canvas units. The scenes file holds them as blocks:
//   scene NAME WIDTHxHEIGHT
//   fill RRGGBB | rect RRGGBB X Y W H | ellipse RRGGBB CX CY RX RY | tri RRGGBB X1 Y1 X2 Y2 X3 Y3
//   pattern RRGGBB dots|stripes|columns|checks|diamonds X Y W H SPACING SIZE   (a motif repeated in a box)
//   art SOURCE X Y WIDTH [mirror] [outline] [hue=DEG]   (SOURCE: svg:CODE, icon:NAME, monster:N, ...)
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/picture/PixelImage.h"

namespace hueworks::picturemaker {

struct SceneLayer {
    enum Kind { Fill, Rect, Ellipse, Triangle, Pattern, Art } kind = Fill;
    enum Motif { Dots, Stripes, Columns, Checks, Diamonds };
    Color32 color{};
    double x = 0, y = 0, w = 0,
           h = 0;        // rect, pattern: corner and size · ellipse: centre and radii · art: corner, width
    std::string source;  // art only
    bool mirror = false;
    bool outline = false;  // art only: a dark edge one cell wide round the subject
    int hueShift = 0;
    Motif motif = Dots;  // pattern only
    double x2 = 0, y2 = 0, x3 = 0,
           y3 = 0;  // triangle: (x, y), (x2, y2), (x3, y3) · pattern: spacing, size in x2, y2
};

struct Scene {
    std::string name;
    double width = 64, height = 64;
    std::vector<SceneLayer> layers;
};

// Draws one art source into a box of the given pixel size, with transparency around it.
struct ArtPainter {
    std::function<double(const std::string& source)> aspect;  // width over height
    std::function<std::optional<PixelImage>(const std::string& source, int width, int height,
                                            std::string& error)>
        paint;
};

class SceneComposer {
public:
    // Bad lines are reported in errors ("line N: ...") and left out.
    static std::map<std::string, Scene> parse(const std::string& text, std::vector<std::string>& errors);
    // Layers "CODE@x,y,scale" joined by "+" on a 64-unit canvas, each an svg:CODE box 64·scale wide.
    static std::optional<Scene> parseStack(const std::string& layers, std::string& error);
    // The scene drawn at pixelsPerUnit; transparent where no layer covers the canvas. cellPixels is
    // the size of one cell of the picture to be made, the width of an outline.
    static std::optional<PixelImage> render(const Scene& scene, double pixelsPerUnit, int cellPixels,
                                            const ArtPainter& painter, std::string& error);
    // Surrounds the opaque part of art with a band `width` pixels wide in a dark shade of its mean colour.
    static PixelImage outlined(const PixelImage& art, int width);
};

}  // namespace hueworks::picturemaker
