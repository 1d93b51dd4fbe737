#pragma once
// Stand-in for a skeletal animation: named animations made of key poses (offset, scale, rotation)
// played at a frame rate on one part of the object, the "pose" transform (a child, so tweens that
// move the object itself are not overridden).
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "platform/skeletal/ISkeletonAnimation.h"

namespace engine {
class Transform;
}

namespace platform {

class FrameSkeletonAnimation : public engine::Behaviour, public ISkeletonAnimation {
public:
    struct Pose {
        engine::Vector2 offset{0, 0};
        float scale = 1;
        float rotation = 0;
    };
    struct Clip {
        std::vector<Pose> frames;
        float framesPerSecond = 12;
    };

    engine::Ref<engine::Transform> pose;

    void addAnimation(const std::string& name, Clip clip);
    bool setAnimation(const std::string& name, bool loop) override;
    const std::string& animationName() const override { return current_; }
    // The frame on show (0 when no animation plays).
    int frameIndex() const { return frame_; }

protected:
    void update() override;

private:
    void apply(const Pose& p) const;

    std::map<std::string, Clip> clips_;
    std::string current_;
    bool loop_ = false;
    float time_ = 0;
    int frame_ = 0;
};

}  // namespace platform
