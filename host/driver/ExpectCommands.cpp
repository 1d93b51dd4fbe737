// Driver commands that check state: expect, expect-text, expect-focus, expect-scene, until-scene,
// expect-edition.
#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/ui/FocusNavigator.h"
#include "host/driver/Driver.h"

namespace hueworks::host {
namespace {

using engine::GameObject;

// The text an object shows: the first component (its own, then its children's in hierarchy
// order) that describes a "text" field, so a button's label child counts for the button.
std::optional<std::string> textOf(GameObject& object) {
    std::optional<std::string> found;
    // The callback has no way to end the visit, so once a text is found it returns at once for the
    // objects left and the first match stands.
    object.visit([&](GameObject* g) {
        if (found) return;
        for (const auto& c : g->components()) {
            // A fresh object for each component, so a "text" field left by one cannot be taken for
            // the next one's.
            nlohmann::json j = nlohmann::json::object();
            c->describe(j);
            // A "text" field that is not a string is passed over and the search goes on. An empty
            // string counts as found, which callers see as different from no text at all.
            if (auto it = j.find("text"); it != j.end() && it->is_string()) {
                found = it->get<std::string>();
                return;
            }
        }
    });
    return found;
}

bool sceneLoaded(engine::Engine& e, const std::string& name) {
    for (const auto& s : e.scenes().loadedScenes())
        if (s->name() == name) return true;
    return false;
}

std::string loadedNames(engine::Engine& e) {
    std::string names;
    // Two scenes Menu and Game read as 'Menu', 'Game': the first name opens with a quote alone,
    // later ones with a comma before it.
    for (const auto& s : e.scenes().loadedScenes()) names += (names.empty() ? "'" : ", '") + s->name() + "'";
    return names.empty() ? "none" : names;
}

void expectState(Driver& d, const ScriptLine& l) {
    d.expectArgs(l, 2, 2);
    const std::string& path = l.args[0];
    const std::string& want = l.args[1];
    // With false the lookup returns inactive objects too, which keeps "inactive" and "missing"
    // apart.
    GameObject* go = GameObject::findIn(path, false);
    // Judged through the parents: an active object under an inactive parent reads as inactive.
    std::string is = !go ? "missing" : go->activeInHierarchy() ? "active" : "inactive";
    if (want == "missing" || want == "active" || want == "inactive") {
        if (is != want) Driver::fail("'" + path + "' is " + is + ", expected " + want);
    } else if (want == "visible" || want == "hidden") {
        // A missing object counts as not visible, so `expect PATH hidden` passes for it; use
        // `missing` to insist that it is gone.
        bool visible = go && d.isVisible(*go);
        if (visible != (want == "visible"))
            Driver::fail("'" + path + "' is " +
                         (visible ? "visible"
                          : go    ? is + " and hidden"
                                  : "missing") +
                         ", expected " + want);
    } else {
        Driver::fail("expected active, inactive, missing, visible or hidden, not '" + want + "'");
    }
}

// "Root/.../Name" of an object in its scene.
std::string pathOf(const GameObject& go) {
    std::string path = go.name();
    // Walks up from the parent and puts each name in front, so the scene's root object ends up
    // first.
    for (const engine::Transform* t = go.transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

// The keyboard and gamepad focus is on the object whose path ends with PATH ("none": nothing focused).
void expectFocus(Driver&, const ScriptLine& l) {
    const std::string& want = l.args.at(0);
    const GameObject* focused = engine::FocusNavigator::current().focused();
    const std::string is = focused ? pathOf(*focused) : "none";
    // A partial path must start right after a slash: "Play" matches "Menu/Play" (9 - 4 = 5, and
    // character 4 is '/'), while "play" does not match "Menu/Replay". The size test comes first,
    // because without it the unsigned subtractions could wrap around. The word "none" is taken to
    // mean no focus before any name is compared.
    const bool match =
        want == "none"
            ? !focused
            : focused && (is == want || (is.size() > want.size() &&
                                         is.compare(is.size() - want.size(), want.size(), want) == 0 &&
                                         is[is.size() - want.size() - 1] == '/'));
    if (!match) Driver::fail("the focus is on '" + is + "', expected '" + want + "'");
}

}  // namespace

void registerExpectCommands(Driver& driver) {
    driver.registerCommand("expect", "PATH active|inactive|missing|visible|hidden", expectState);
    driver.registerCommand("expect-text", "PATH TEXT", [](Driver& d, const ScriptLine& l) {
        // The largest size_t means no upper limit: the text may hold several words, and
        // restFrom(1) takes all that follows PATH.
        d.expectArgs(l, 2, static_cast<std::size_t>(-1));
        const std::string& path = l.args[0];
        std::string want = l.restFrom(1);
        GameObject* go = GameObject::findIn(path, false);
        if (!go) Driver::fail("'" + path + "' is missing");
        auto text = textOf(*go);
        if (!text) Driver::fail("'" + path + "' shows no text");
        if (*text != want) Driver::fail("'" + path + "' shows \"" + *text + "\", expected \"" + want + "\"");
    });
    // For work off the frame (decoding, encoding): frames run until the text shows, bounded by the
    // wall clock (10 s) rather than game time, which a headless run races through.
    driver.registerCommand("until-text", "PATH TEXT", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 2, static_cast<std::size_t>(-1));
        const std::string& path = l.args[0];
        const std::string want = l.restFrom(1);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        std::optional<std::string> seen;
        for (;;) {
            // Looked up again each round, since the frame just run may have created, replaced or
            // destroyed the object.
            GameObject* go = GameObject::findIn(path, false);
            seen = go ? textOf(*go) : std::nullopt;
            // Tested before the deadline, so a text that appears in the very last frame still
            // passes.
            if (seen && *seen == want) return;
            if (std::chrono::steady_clock::now() >= deadline) break;
            d.frames(1);
            // Gives background threads time to work and keeps the loop from spinning through
            // frames at full speed.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A missing object and one without text both show as "" here.
        Driver::fail("'" + path + "' shows \"" + seen.value_or("") + "\" after 10 s, expected \"" + want +
                     "\"");
    });
    driver.registerCommand("expect-focus", "PATH|none", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 1, 1);
        expectFocus(d, l);
    });
    driver.registerCommand("expect-scene", "NAME", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 1, 1);
        if (!sceneLoaded(d.engine(), l.args[0]))
            Driver::fail("scene '" + l.args[0] + "' is not loaded (loaded: " + loadedNames(d.engine()) + ")");
    });
    driver.registerCommand("until-scene", "NAME [SECONDS]", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 1, 2);
        double seconds = l.args.size() > 1 ? Driver::number(l.args[1], "SECONDS") : 10.0;
        // The condition is tested before the first frame, so a scene already loaded passes without
        // running one. A quit also returns false; the failure raised here is then turned into a
        // normal end of the script by Driver::run.
        if (!d.runUntil(seconds, [&] { return sceneLoaded(d.engine(), l.args[0]); }))
            Driver::fail("scene '" + l.args[0] + "' not loaded after " +
                         (l.args.size() > 1 ? l.args[1] : "10") + " s (loaded: " + loadedNames(d.engine()) +
                         ")");
    });
    driver.registerCommand("expect-edition", "NAME", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 1, 1);
        const std::string& is = d.engine().get<engine::ApplicationInfo>().edition;
        if (is != l.args[0]) Driver::fail("the edition is '" + is + "', expected '" + l.args[0] + "'");
    });
}

}  // namespace hueworks::host
