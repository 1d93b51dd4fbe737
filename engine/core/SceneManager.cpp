/*
 * Looks scenes up in a registry and swaps the loaded ones for a newly built one. The load calls
 * that wait only record a request; endOfFrame later passes it to loadSceneNow, which unloads the
 * old scenes and then builds. Frame code therefore does not lose its own scene midway through a
 * frame. The persistent scene is held apart from the loaded list, so a switch does not touch it.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"

namespace engine {

SceneManager::~SceneManager() = default;

void SceneManager::registerScene(std::string name, int buildIndex, Builder builder) {
    // Drops an entry that shares either key, so both lookups stay unambiguous: registering "B" at
    // index 0 removes an "A" already there. This must come before name is moved from.
    std::erase_if(registry_, [&](const Entry& e) { return e.name == name || e.buildIndex == buildIndex; });
    registry_.push_back({std::move(name), buildIndex, std::move(builder)});
}

bool SceneManager::hasScene(const std::string& name) const {
    return lookup(name) != nullptr;
}

const SceneManager::Entry* SceneManager::lookup(const std::string& name) const {
    for (auto& e : registry_)
        if (e.name == name) return &e;
    return nullptr;
}

const SceneManager::Entry* SceneManager::lookup(int buildIndex) const {
    for (auto& e : registry_)
        if (e.buildIndex == buildIndex) return &e;
    return nullptr;
}

bool SceneManager::loadScene(const std::string& name, std::any arguments) {
    if (!lookup(name)) {
        Log::error("loadScene: no scene named '{}'", name);
        return false;
    }
    // There is one pending slot, so the last request made in a frame wins.
    pending_ = Pending{name, std::move(arguments)};
    return true;
}

bool SceneManager::loadScene(int buildIndex, std::any arguments) {
    const Entry* e = lookup(buildIndex);
    if (!e) {
        Log::error("loadScene: no scene with build index {}", buildIndex);
        return false;
    }
    pending_ = Pending{e->name, std::move(arguments)};
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(const std::string& name, std::any arguments) {
    if (!lookup(name)) {
        Log::error("loadSceneAsync: no scene named '{}'", name);
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    async_.push_back({{name, std::move(arguments)}, op});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(int buildIndex, std::any arguments) {
    const Entry* e = lookup(buildIndex);
    if (!e) {
        Log::error("loadSceneAsync: no scene with build index {}", buildIndex);
        return nullptr;
    }
    return loadSceneAsync(e->name, std::move(arguments));
}

Scene* SceneManager::build(const Entry& entry, std::any arguments) {
    // Listed before the builder runs, so activeScene() already returns the new scene during its
    // own build.
    loaded_.push_back(std::make_unique<Scene>(entry.name, entry.buildIndex));
    Scene* scene = loaded_.back().get();
    scene->arguments_ = std::move(arguments);
    engine_.beginDeferAwake();
    try {
        entry.builder(*scene);
    } catch (const std::exception& ex) {
        // A failed build is logged, but the scene stays loaded with whatever was built, and the
        // callbacks still run.
        Log::error("building scene '{}' failed: {}", entry.name, ex.what());
    }
    engine_.endDeferAwake();
    // Iterates over a copy, since a callback may add to or remove from sceneLoaded.
    auto callbacks = sceneLoaded;
    for (auto& cb : callbacks) {
        try {
            cb(*scene);
        } catch (const std::exception& ex) {
            Log::error("a scene-loaded callback for '{}' threw: {}", entry.name, ex.what());
        }
    }
    return scene;
}

Scene* SceneManager::loadSceneNow(const std::string& name, std::any arguments) {
    const Entry* e = lookup(name);
    if (!e) {
        Log::error("loadScene: no scene named '{}'", name);
        return nullptr;
    }
    Entry entry = *e;  // the builder may register scenes
    unloadAll();
    return build(entry, std::move(arguments));
}

Scene* SceneManager::activeScene() {
    if (loaded_.empty()) loaded_.push_back(std::make_unique<Scene>("Untitled", -1));
    return loaded_.back().get();
}

Scene& SceneManager::persistentScene() {
    if (!persistent_) persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    return *persistent_;
}

std::vector<Scene*> SceneManager::allScenes() const {
    std::vector<Scene*> out;
    for (auto& s : loaded_) out.push_back(s.get());
    if (persistent_) out.push_back(persistent_.get());
    return out;
}

void SceneManager::endOfFrame() {
    if (pending_) {
        // The request is taken out and the slot emptied first, so a loadScene made by the new
        // scene's builder is kept for the next end of frame rather than wiped.
        Pending next = std::move(*pending_);
        pending_.reset();
        loadSceneNow(next.name, std::move(next.arguments));
        return;
    }
    for (auto it = async_.begin(); it != async_.end(); ++it) {
        AsyncOperation& op = *it->op;
        // With framesLeft starting at 2, the first pass reports 0.5 and leaves 1; the second
        // reports 0.9 and reaches 0, which allows the switch. While allowSceneActivation is false
        // the operation waits at 0.9.
        op.progress_ = op.framesLeft > 1 ? 0.5f : 0.9f;
        if (--op.framesLeft > 0 || !op.allowSceneActivation) continue;
        // Moved out and erased before loading, because the builder may call loadSceneAsync and so
        // invalidate the iterator.
        Loading finished = std::move(*it);
        async_.erase(it);
        loadSceneNow(finished.scene.name, std::move(finished.scene.arguments));
        finished.op->progress_ = 1;
        finished.op->done_ = true;
        return;  // one switch per frame
    }
}

void SceneManager::unloadAll() {
    // The list is emptied before anything is destroyed, so code run by the destruction does not
    // find the dying scenes in loaded_. The scenes themselves are freed when this local goes out
    // of scope.
    auto scenes = std::move(loaded_);
    loaded_.clear();
    for (auto& scene : scenes) {
        // Later roots first would change nothing observable; creation order keeps onDestroy predictable.
        for (GameObject* root : scene->rootObjects()) engine_.destroyImmediate(root);
    }
}

}  // namespace engine
