#pragma once
// The scripted driver: a QA tool that runs a script of commands against a host, one command at a
// time, and stops at the first one that fails. Commands live in a table of built-ins; the program
// adds the game's own with registerCommand (e.g. `open CATEGORY NAME`).
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "host/driver/DriverError.h"
#include "host/driver/DriverHost.h"
#include "host/driver/Script.h"

namespace engine {
class GameObject;
}

namespace hueworks::host {

class Driver;
using CommandHandler = std::function<void(Driver&, const ScriptLine&)>;
// Where on the screen an object is, for `click`; nullopt when this locator does not know the object.
using Locator = std::function<std::optional<engine::Vector2>(engine::GameObject&)>;
// False when something at or above the object hides it (a disabled canvas), for `expect visible`.
using VisibilityRule = std::function<bool(engine::GameObject&)>;

struct DriverResult {
    bool ok = true;
    std::string message;  // "FILE:LINE: what failed" when !ok
    bool quit = false;    // the script ended with `quit`
};

class Driver {
public:
    explicit Driver(DriverHost& host);

    // usage is the argument synopsis shown in errors ("X Y").
    void registerCommand(const std::string& name, std::string usage, CommandHandler handler);
    bool hasCommand(const std::string& name) const { return commands_.count(name) > 0; }
    void addLocator(Locator locator) { locators_.push_back(std::move(locator)); }
    void addVisibilityRule(VisibilityRule rule) { visibility_.push_back(std::move(rule)); }

    DriverResult run(const Script& script);

    // Helpers for command handlers.
    DriverHost& host() { return host_; }
    engine::Engine& engine() { return host_.engine(); }
    void frames(int n);
    // Runs frames until done() or `seconds` of game time pass; false on time-out.
    bool runUntil(double seconds, const std::function<bool()>& done);
    std::optional<engine::Vector2> screenPointOf(engine::GameObject& object) const;
    bool isVisible(engine::GameObject& object) const;
    engine::Vector2 pointer() const { return pointer_; }
    void setPointer(engine::Vector2 p) { pointer_ = p; }

    [[noreturn]] static void fail(const std::string& what) { throw DriverError(what); }
    // Fails with the command's usage unless it has between min and max arguments.
    void expectArgs(const ScriptLine& line, std::size_t min, std::size_t max) const;
    static double number(const std::string& word, const char* what);
    static int integer(const std::string& word, const char* what);
    void requestQuit() { quit_ = true; }

private:
    struct Command {
        std::string usage;
        CommandHandler handler;
    };
    void registerBuiltins();

    DriverHost& host_;
    std::map<std::string, Command> commands_;
    std::vector<Locator> locators_;
    std::vector<VisibilityRule> visibility_;
    engine::Vector2 pointer_;
    bool stopping();
    bool quit_ = false;
};

// The built-in command groups (each in its own file).
void registerInputCommands(Driver& driver);
void registerExpectCommands(Driver& driver);
void registerOutputCommands(Driver& driver);
// Screen places and visibility from the engine's own kinds of object (world objects, UI rectangles).
void registerEngineLocators(Driver& driver);

}  // namespace hueworks::host
