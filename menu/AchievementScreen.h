#pragma once
// The home scene's Achievements screen, built under its canvas. For now a titled screen with an empty
// list; the screen's own issue replaces this builder with the full screen.
namespace engine {
class Transform;
}

namespace hueworks {

void buildAchievementScreen(engine::Transform* canvas);

}  // namespace hueworks
