#pragma once
// The scene registry (name, build index, builder) and scene loading. A load replaces every loaded
// scene except the persistent one at the end of the frame; an async load does so on a later frame.
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

class Engine;

class AsyncOperation {
public:
    bool isDone() const { return done_; }
    float progress() const { return progress_; }
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    bool done_ = false;
    float progress_ = 0;
    int framesLeft = 2;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    explicit SceneManager(Engine& engine) : engine_(engine) {}
    ~SceneManager();

    void registerScene(std::string name, int buildIndex, Builder builder);
    bool hasScene(const std::string& name) const;
    int sceneCountInBuildSettings() const { return static_cast<int>(registry_.size()); }

    // Replace the loaded scenes at the end of this frame. False (and a log line) for an unknown scene.
    // The arguments are handed to the new scene (Scene::arguments) before its builder runs.
    bool loadScene(const std::string& name, std::any arguments = {});
    bool loadScene(int buildIndex, std::any arguments = {});
    std::shared_ptr<AsyncOperation> loadSceneAsync(const std::string& name, std::any arguments = {});
    std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex, std::any arguments = {});
    // Builds a scene now, replacing the others: for start-up and tests.
    Scene* loadSceneNow(const std::string& name, std::any arguments = {});

    Scene* activeScene();  // created empty ("Untitled") when nothing is loaded
    Scene& persistentScene();
    const std::vector<std::unique_ptr<Scene>>& loadedScenes() const { return loaded_; }
    // Every loaded scene, the persistent one last.
    std::vector<Scene*> allScenes() const;

    // Called after a scene has been built and awoken.
    std::vector<std::function<void(Scene&)>> sceneLoaded;

    // Engine side: run a pending switch and advance async loads (end of frame).
    void endOfFrame();
    void unloadAll();

private:
    struct Entry {
        std::string name;
        int buildIndex;
        Builder builder;
    };
    const Entry* lookup(const std::string& name) const;
    const Entry* lookup(int buildIndex) const;
    Scene* build(const Entry& entry, std::any arguments);
    struct Pending {
        std::string name;
        std::any arguments;
    };
    struct Loading {
        Pending scene;
        std::shared_ptr<AsyncOperation> op;
    };

    Engine& engine_;
    std::vector<Entry> registry_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    std::unique_ptr<Scene> persistent_;
    std::optional<Pending> pending_;
    std::vector<Loading> async_;
};

}  // namespace engine
