#pragma once
// The home scene's My Work screen, built under its canvas. For now a titled screen with an empty
// list; the screen's own issue replaces this builder with the full screen.
namespace engine {
class Transform;
}

namespace hueworks {

void buildMyWorkScreen(engine::Transform* canvas);

}  // namespace hueworks
