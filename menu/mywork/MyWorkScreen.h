#pragma once
// The home scene's My Work screen: the started and the finished pictures in two scrolling grids of
// tiles, and the picture action popup ("selectionPopup") their options buttons open.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace hueworks {

// libraryCanvas: the library screen's root (its Library component lists the categories; its second
// child holds the category pages whose tiles Restart and Delete give back their uncoloured image).
// The popup goes under popups (a parent over the whole window), or canvas when there is none.
void buildMyWorkScreen(engine::Transform* canvas, engine::GameObject* libraryCanvas,
                       engine::Transform* popups = nullptr);
// The hidden popup under parent, drawn above the home screens.
engine::GameObject* buildSelectionPopup(engine::Transform* parent, engine::GameObject* libraryCanvas);

}  // namespace hueworks
