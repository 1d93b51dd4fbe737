#include "tests/host/DriverFixture.h"

#include <fmt/format.h>

#include "engine/input/InputState.h"

namespace host_tests {

void Recorder::update() {
    auto& in = engine::Engine::current().input();
    auto at = [](engine::Vector3 p) { return fmt::format("{},{}", p.x, p.y); };
    if (in.getMouseButtonDown(0)) log->push_back("down " + at(in.mousePosition()));
    if (in.getMouseButtonUp(0)) log->push_back("up " + at(in.mousePosition()));
    static const char* phases[] = {"began", "moved", "stationary", "ended", "canceled"};
    for (const auto& t : in.touches())
        log->push_back(fmt::format("touch {} {} {},{}", t.fingerId, phases[static_cast<int>(t.phase)],
                                   t.position.x, t.position.y));
    for (const char* k : {"Return", "Escape", "A", "Tab", "Left Shift"}) {
        if (in.getKeyDown(k)) log->push_back(std::string("key+ ") + k);
        if (in.getKeyUp(k)) log->push_back(std::string("key- ") + k);
    }
    if (in.mouseScrollDelta().y != 0) log->push_back(fmt::format("scroll {}", in.mouseScrollDelta().y));
}

void DriverTest::SetUp() {
    host.engine_.scenes().registerScene("A", 0, [this](engine::Scene&) {
        // log must be set before the first frame, because update uses it without a null check.
        engine::GameObject::create("Recorder")->addComponent<Recorder>()->log = &log;
    });
    host.engine_.scenes().loadSceneNow("A");
}

std::string DriverTest::run(const std::string& text) {
    hueworks::host::Script script;
    std::string error;
    // A script that does not parse returns here, before the driver has run anything.
    if (!hueworks::host::Script::parse("t.txt", text, script, &error)) return error;
    auto result = driver.run(script);
    return result.ok ? "" : result.message;
}

}  // namespace host_tests
