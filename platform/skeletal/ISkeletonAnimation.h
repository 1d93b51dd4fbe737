#pragma once
// The skeletal animation runtime as the game uses it: select a named animation of one skeleton.
#include <string>

namespace platform {

class ISkeletonAnimation {
public:
    virtual ~ISkeletonAnimation() = default;
    // Plays the named animation from its start; an unknown name is logged and the current one kept.
    virtual bool setAnimation(const std::string& name, bool loop) = 0;
    virtual const std::string& animationName() const = 0;
};

}  // namespace platform
