#include "host/driver/Driver.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/io/NumberText.h"
#include "engine/log/Log.h"

namespace hueworks::host {

Driver::Driver(DriverHost& host) : host_(host) {
    registerBuiltins();
}

void Driver::registerBuiltins() {
    registerInputCommands(*this);
    registerExpectCommands(*this);
    registerOutputCommands(*this);
    registerEngineLocators(*this);
}

void Driver::registerCommand(const std::string& name, std::string usage, CommandHandler handler) {
    if (commands_.count(name))
        engine::Log::warning("driver: command '{}' registered again; the new one wins", name);
    commands_[name] = {std::move(usage), std::move(handler)};
}

DriverResult Driver::run(const Script& script) {
    auto at = [&](const ScriptLine& line, const std::string& what) {
        return DriverResult{false, script.name + ":" + std::to_string(line.number) + ": " + what, false};
    };
    // Unknown commands fail before any frame runs, so a typo does not cost a long script.
    for (const auto& line : script.lines)
        if (!hasCommand(line.command)) return at(line, "unknown command '" + line.command + "'");
    quit_ = false;
    for (const auto& line : script.lines) {
        try {
            commands_.at(line.command).handler(*this, line);
        } catch (const DriverError& e) {
            if (engine().quitRequested()) return {true, {}, true};  // the wait was cut short by a quit
            return at(line, e.what());
        } catch (const std::exception& e) {
            return at(line, line.command + " threw: " + e.what());
        }
        // The script ends with `quit`, or when the game itself quits (a quit button, the window closed).
        if (quit_ || engine().quitRequested()) return {true, {}, true};
    }
    return {};
}

// A quit asked for by the system (SIGTERM, the window's close) ends a long wait as the game's own does.
bool Driver::stopping() {
    if (engine::Application::quitPending() && !engine().quitRequested()) engine().quit();
    return engine().quitRequested();
}

void Driver::frames(int n) {
    for (int i = 0; i < n && !stopping(); ++i) host_.runFrame();
}

bool Driver::runUntil(double seconds, const std::function<bool()>& done) {
    auto& time = engine().time();
    const double gameEnd = time.time + seconds;
    // Game time stands still at time scale 0; real time bounds the wait so a frozen game fails.
    const double realEnd = time.unscaledTime + std::max(60.0, seconds * 100.0);
    while (!done()) {
        if (stopping()) return false;
        if (time.time + 1e-9 >= gameEnd) return false;
        if (time.unscaledTime >= realEnd) fail("game time does not advance (time scale 0?)");
        host_.runFrame();
    }
    return true;
}

std::optional<engine::Vector2> Driver::screenPointOf(engine::GameObject& object) const {
    // Locators are asked in the order they were added and the first answer is used.
    for (const auto& locate : locators_)
        if (auto p = locate(object)) return p;
    return std::nullopt;
}

bool Driver::isVisible(engine::GameObject& object) const {
    if (!object.activeInHierarchy()) return false;
    for (const auto& rule : visibility_)
        if (!rule(object)) return false;
    return true;
}

void Driver::expectArgs(const ScriptLine& line, std::size_t min, std::size_t max) const {
    if (line.args.size() >= min && line.args.size() <= max) return;
    auto it = commands_.find(line.command);
    fail("usage: " + line.command +
         (it != commands_.end() && !it->second.usage.empty() ? " " + it->second.usage : ""));
}

double Driver::number(const std::string& word, const char* what) {
    double v = 0;
    if (!engine::parseNumber(word, v)) fail(std::string(what) + " must be a number, not '" + word + "'");
    return v;
}

int Driver::integer(const std::string& word, const char* what) {
    int v = 0;
    if (!engine::parseNumber(word, v))
        fail(std::string(what) + " must be a whole number, not '" + word + "'");
    return v;
}

}  // namespace hueworks::host
