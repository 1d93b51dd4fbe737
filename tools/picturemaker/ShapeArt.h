#pragma once
// Pictures built from simple shapes (ellipses, tapered strokes, triangles, boxes) in a unit
// frame, each shape painted in a colour role, with a dark outline round the silhouette. The drawn
// dinosaurs use it: a stegosaurus, a triceratops, a long neck, an ankylosaurus, a pterosaur.
#include <optional>
#include <string>
#include <vector>

#include "tools/picturemaker/PictureConverter.h"

namespace hueworks::picturemaker {

enum class Role { Body, Shade, Belly, Accent, Horn, Eye, White };

struct Shape {
    enum Kind { Ellipse, Stroke, Triangle, Box } kind;
    Role role;
    std::vector<double>
        v;  // ellipse cx cy rx ry · stroke x y r ... · triangle x1 y1 x2 y2 x3 y3 · box x0 y0 x1 y1
    bool onBodyOnly = false;  // painted only where something is already drawn (bellies, patterns)
};

struct Palette {
    Color32 body, shade, belly, accent, horn, outline;
};

class ShapeArt {
public:
    // Unit frame: x to the right and y downwards, both -1..1; the drawing is fitted to the picture.
    static PixelImage render(const std::vector<Shape>& shapes, const Palette& palette, int width, int height);
    // name: stegosaurus, triceratops, longneck, ankylosaurus or pterosaur, with an optional
    // ":N" choosing one of the colour sets.
    static std::optional<PixelImage> drawDinosaur(const std::string& name, int width, int height,
                                                  const ConvertOptions& options, std::string& error);
};

}  // namespace hueworks::picturemaker
