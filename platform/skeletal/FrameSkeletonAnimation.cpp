/*
 * Plays key poses by turning elapsed time into a frame index and writing that frame's pose to the
 * target transform. Selecting an animation rewinds the clock and applies its first frame at once,
 * so the object changes before the next update. After that the transform is written only when the
 * index moves.
 */
#include "platform/skeletal/FrameSkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace platform {

void FrameSkeletonAnimation::addAnimation(const std::string& name, Clip clip) {
    clips_[name] = std::move(clip);
}

bool FrameSkeletonAnimation::setAnimation(const std::string& name, bool loop) {
    auto it = clips_.find(name);
    if (it == clips_.end() || it->second.frames.empty()) {
        engine::Log::warning("Skeleton animation: no animation named \"{}\"", name);
        return false;
    }
    current_ = name;
    loop_ = loop;
    time_ = 0;
    frame_ = 0;
    apply(it->second.frames.front());
    return true;
}

void FrameSkeletonAnimation::update() {
    auto it = clips_.find(current_);
    if (it == clips_.end()) return;
    const Clip& clip = it->second;
    const int n = static_cast<int>(clip.frames.size());
    const float fps = std::max(clip.framesPerSecond, 0.0f);
    time_ += engine::Time::deltaTime();
    // A rate of zero skips the division and leaves the animation on its first frame.
    if (loop_ && fps > 0) time_ = std::fmod(time_, static_cast<float>(n) / fps);  // keeps float precision
    // At 12 fps, 0.3 s gives floor(3.6), frame 3. A non-looping clip stays on its last frame.
    const int raw = static_cast<int>(std::floor(time_ * fps));
    const int next = loop_ ? raw % n : std::min(raw, n - 1);
    if (next == frame_) return;
    frame_ = next;
    apply(clip.frames[static_cast<std::size_t>(frame_)]);
}

void FrameSkeletonAnimation::apply(const Pose& p) const {
    engine::Transform* t = pose ? pose.get() : nullptr;
    if (!t) return;
    t->setLocalPosition({p.offset.x, p.offset.y, 0});
    t->setLocalScale({p.scale, p.scale, 1});
    t->setLocalRotation(p.rotation);
}

}  // namespace platform
