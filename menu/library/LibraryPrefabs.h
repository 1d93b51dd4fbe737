#pragma once
// The library's page and tab templates: a category page is a vertical scroll view over a two-column
// grid of picture tiles, with the three tag pictures; a tab is a pill with the category's name.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace hueworks {

class LibraryPrefabs {
public:
    static engine::GameObject* page(engine::Transform* parent);
    static engine::GameObject* tab(engine::Transform* parent);
};

}  // namespace hueworks
