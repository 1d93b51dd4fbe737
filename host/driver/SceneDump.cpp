/*
 * Builds the dump by recursion: dumpScenes goes through the scenes and their root objects,
 * dumpObject follows transform children downwards, and dumpComponent writes the common keys before
 * the component adds its own. Nothing is kept between calls, so each dump shows the engine as it
 * stands at that moment.
 */
#include "host/driver/SceneDump.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/io/ApplicationInfo.h"

namespace hueworks::host {
namespace {

// "engine::SpriteRenderer" → "SpriteRenderer": scripts and readers care about the class name.
std::string typeName(const engine::Component& c) {
    const char* mangled = typeid(c).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the deleter has to be std::free, not
    // delete. It gives null on failure, and the mangled name is then used as it is.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    std::string full = status == 0 && name ? name.get() : mangled;
    auto colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

nlohmann::json dumpComponent(const engine::Component& c) {
    nlohmann::json j = nlohmann::json::object();
    j["type"] = typeName(c);
    // A Transform gets no "enabled" key, so readers of the dump must treat that key as optional.
    if (!dynamic_cast<const engine::Transform*>(&c)) j["enabled"] = c.enabled();
    // This runs last, so a component that sets "type" or "enabled" again replaces the value
    // written above.
    c.describe(j);
    return j;
}

}  // namespace

nlohmann::json dumpObject(const engine::GameObject& object) {
    nlohmann::json j;
    j["name"] = object.name();
    j["active"] = object.activeSelf();
    j["activeInHierarchy"] = object.activeInHierarchy();
    j["layer"] = object.layer();
    auto p = object.transform()->position();
    j["position"] = {p.x, p.y, p.z};
    // The reference is to the array stored inside j, so the loop fills it in place.
    auto& comps = j["components"] = nlohmann::json::array();
    for (const auto& c : object.components())
        if (c->alive()) comps.push_back(dumpComponent(*c));
    auto& children = j["children"] = nlohmann::json::array();
    for (int i = 0; i < object.transform()->childCount(); ++i)
        children.push_back(dumpObject(*object.transform()->getChild(i)->gameObject()));
    return j;
}

nlohmann::json dumpScenes(engine::Engine& engine) {
    nlohmann::json scenes = nlohmann::json::array();
    const auto& loaded = engine.scenes().loadedScenes();
    for (engine::Scene* s : engine.scenes().allScenes()) {
        nlohmann::json js;
        js["name"] = s->name();
        js["buildIndex"] = s->buildIndex();
        // Persistent means listed by allScenes but not by loadedScenes: with A and P in the first
        // and only A in the second, P gets true.
        js["persistent"] = std::none_of(loaded.begin(), loaded.end(), [&](auto& l) { return l.get() == s; });
        auto& roots = js["objects"] = nlohmann::json::array();
        for (engine::GameObject* root : s->rootObjects()) roots.push_back(dumpObject(*root));
        scenes.push_back(std::move(js));
    }
    const auto& app = engine.get<engine::ApplicationInfo>();
    // In nlohmann::json a braced list made up of pairs that start with a string becomes an object;
    // any other list, such as the position above, becomes an array.
    return {{"application", {{"name", app.name}, {"version", app.version}, {"edition", app.edition}}},
            {"frame", engine.time().frameCount},
            {"time", engine.time().time},
            {"scenes", std::move(scenes)}};
}

}  // namespace hueworks::host
