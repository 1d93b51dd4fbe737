#pragma once
// What a picture tile holds: which picture it stands for, the image it shows, whether it is locked,
// and its children by position (the tile template's contract). The library's tile (PictureHolderBtn)
// adds opening and unlocking; the end screen's suggestions fill tiles through this.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Texture2D;
}  // namespace engine

namespace hueworks {

class PictureHolder : public engine::Behaviour {
public:
    // Child positions of the tile template.
    enum Child { ImageChild = 0, TagChild = 1, OptionsChild = 2, LockChild = 3, ProgressChild = 8 };

    engine::Ref<engine::Image> image;
    engine::Ref<engine::Button> button;
    std::shared_ptr<engine::Texture2D> texture;
    std::string buttonName;
    std::string category;
    bool isLocked = false;

    // The child at that position; null when the template has fewer children.
    engine::GameObject* child(Child which) const;
};

}  // namespace hueworks
