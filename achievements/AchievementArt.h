#pragma once
// The achievement screen's pictures, drawn in code once per engine and size: level stars (unlit, in
// light greys for a tint; lit, in gold) and the two reward pictures (bomb, paint bucket).
#include <memory>

namespace engine {
class Sprite;
}

namespace hueworks {

class AchievementArt {
public:
    static std::shared_ptr<engine::Sprite> star(int side, bool lit);
    static std::shared_ptr<engine::Sprite> bomb(int side);
    static std::shared_ptr<engine::Sprite> paintBucket(int side);
};

}  // namespace hueworks
