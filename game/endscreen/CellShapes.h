#pragma once
// The cell shapes of the end screen's shape board: white masks the size of a cell (0.1 world units),
// tinted by the cell's sprite renderer like the plain square.
#include <array>
#include <memory>
#include <string_view>

namespace engine {
class Sprite;
}

namespace hueworks {

enum class CellShape { Square, Circle, Heart, Star, Diamond };

struct CellShapes {
    static constexpr int kTexels = 40;
    static constexpr std::array<CellShape, 5> kAll{CellShape::Square, CellShape::Circle, CellShape::Heart,
                                                   CellShape::Star, CellShape::Diamond};
    static std::string_view name(CellShape shape);
    // One shared sprite per shape, made once per engine.
    static std::shared_ptr<engine::Sprite> sprite(CellShape shape);
    // Whether the point (x, y in -1..1, y up) is inside the shape.
    static bool inside(CellShape shape, float x, float y);
};

}  // namespace hueworks
