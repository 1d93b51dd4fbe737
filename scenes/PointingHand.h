#pragma once
// A hand that points: the icon font's hand glyph, white with a dark outline and a soft shadow so it
// reads on any cell or widget, its fingertip on the object's position, moved by a looping frame
// animation ("Idle"). The guide's hands and the coloring screen's idle hint are made of it.
#include <string>

#include "platform/skeletal/FrameSkeletonAnimation.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace hueworks::PointingHand {

inline constexpr const char* kTouchGlyph = "\xEE\xA4\x93";  // the icon font's pointing hand (U+E913)
inline constexpr const char* kPanGlyph = "\xEE\xA4\xA5";    // an open hand (U+E925)

// The hand under root, hidden: the object the game moves, a "skeleton" part scaled back from
// rootScale, and the animated "pose" holding the glyph (its "glyph" child is the white one).
engine::GameObject* build(const std::string& name, engine::RectTransform* root, const char* glyph,
                          float rootScale, platform::FrameSkeletonAnimation::Clip idle);
// A gentle bob of the fingertip.
platform::FrameSkeletonAnimation::Clip bob();

}  // namespace hueworks::PointingHand
