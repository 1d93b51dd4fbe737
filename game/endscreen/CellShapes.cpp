/*
 * Defines each cell shape as a yes-or-no test on a point and paints it into a small white mask.
 * sprite() asks the per-engine cache, which calls draw() for a shape it does not hold yet; draw()
 * then runs inside() once for every texel. A new shape needs a case in both name() and inside(),
 * or it is named "square" and drawn empty.
 */
#include "game/endscreen/CellShapes.h"

#include <cmath>
#include <vector>

#include "engine/core/EngineCache.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace hueworks {

namespace {
constexpr float kPi = 3.14159265f;

// Inside a five-pointed star: compare the radius with the star's outline at this angle.
bool insideStar(float x, float y) {
    const float r = std::sqrt(x * x + y * y);
    // The centre has no direction to fold, and it is inside at any angle.
    if (r < 1e-6f) return true;
    const float sector = 2 * kPi / 5;
    float a = std::atan2(x, y);  // 0 at the top point
    // Folds the angle into half a point, 0 to 36 degrees, because the star repeats every 72
    // degrees and each point is symmetric. For example, 100 degrees becomes 28, and 60 becomes 72
    // - 60 = 12.
    a = std::fmod(std::fabs(a), sector);
    if (a > sector / 2) a = sector - a;
    // The outline between a point (radius 1, angle 0) and an inner corner (radius 0.45, angle sector/2).
    const float inner = 0.45f;
    const float px = 0, py = 1;
    const float qx = inner * std::sin(sector / 2), qy = inner * std::cos(sector / 2);
    const float ux = r * std::sin(a), uy = r * std::cos(a);
    // The sign of the cross product tells on which side of the edge from p to q the folded point
    // lies. The centre gives -qx, which is negative, so zero or less means inside.
    return (qx - px) * (uy - py) - (qy - py) * (ux - px) <= 0;
}
}  // namespace

std::string_view CellShapes::name(CellShape shape) {
    switch (shape) {
        case CellShape::Square:
            return "square";
        case CellShape::Circle:
            return "circle";
        case CellShape::Heart:
            return "heart";
        case CellShape::Star:
            return "star";
        case CellShape::Diamond:
            return "diamond";
    }
    return "square";
}

bool CellShapes::inside(CellShape shape, float x, float y) {
    switch (shape) {
        case CellShape::Square:
            return std::fabs(x) <= 1 && std::fabs(y) <= 1;
        case CellShape::Circle:
            return x * x + y * y <= 1;
        case CellShape::Diamond:
            return std::fabs(x) + std::fabs(y) <= 1;
        case CellShape::Star:
            return insideStar(x, y);
        case CellShape::Heart: {
            // Scales and shifts the cell so that the heart curve nearly fills it. On the middle
            // axis the notch at the top lies at y = 0.625, where hy is 1 and a is 0.
            const float hx = x * 1.2f, hy = y * 1.2f + 0.25f;
            const float a = hx * hx + hy * hy - 1;
            return a * a * a - hx * hx * hy * hy * hy <= 0;
        }
    }
    return false;
}

namespace {

std::shared_ptr<engine::Sprite> draw(CellShape shape) {
    constexpr int kTexels = CellShapes::kTexels;
    auto texture = std::make_shared<engine::Texture2D>(kTexels, kTexels);
    // Texels outside the shape are white too, with zero alpha, so bilinear filtering at the edge
    // blends only the alpha and leaves no dark rim.
    std::vector<engine::Color32> pixels(kTexels * kTexels, engine::Color32{255, 255, 255, 0});
    for (int y = 0; y < kTexels; ++y)
        for (int x = 0; x < kTexels; ++x) {
            // Samples texel centres: with 40 texels, column 0 is at -0.975 and column 39 at 0.975.
            // The square therefore fills its whole texture.
            const float u = (x + 0.5f) / kTexels * 2 - 1, v = (y + 0.5f) / kTexels * 2 - 1;
            if (CellShapes::inside(shape, u, v)) pixels[static_cast<std::size_t>(y * kTexels + x)].a = 255;
        }
    texture->setPixels32(pixels);
    texture->filterMode = engine::FilterMode::Bilinear;
    texture->name = std::string("Cell_") + std::string(CellShapes::name(shape));
    // kTexels texels across one cell of 0.1 world units.
    return engine::Sprite::create(texture, engine::Rect(0, 0, kTexels, kTexels), {0.5f, 0.5f},
                                  kTexels / 0.1f);
}

using Sprites = engine::EngineCache<CellShapes, CellShape, std::shared_ptr<engine::Sprite>>;

}  // namespace

std::shared_ptr<engine::Sprite> CellShapes::sprite(CellShape shape) {
    return Sprites::fetch(shape, [shape] { return draw(shape); });
}

}  // namespace hueworks
