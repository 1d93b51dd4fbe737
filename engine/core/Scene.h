#pragma once
// A loaded scene: owns its root objects in order. Scenes are built by a registered builder function,
// which reads what the load handed the scene (its arguments: the picture to open, say).
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/PackedList.h"

namespace engine {

class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    GameObject* root(int index) const;
    std::vector<GameObject*> rootObjects() const;
    // What the load that built this scene handed it (empty: nothing).
    const std::any& arguments() const { return arguments_; }
    template <typename T>
    const T* argument() const {
        return std::any_cast<T>(&arguments_);
    }

private:
    friend class GameObject;
    friend class Transform;
    friend class Engine;
    friend class SceneManager;
    void adopt(std::unique_ptr<GameObject> root);
    std::unique_ptr<GameObject> release(GameObject* root);
    void destroyAll();

    std::string name_;
    int buildIndex_;
    std::any arguments_;
    PackedList<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
