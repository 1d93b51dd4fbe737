// Driver commands that write or end: screenshot, dump, log, quit.
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"
#include "host/driver/Driver.h"
#include "host/driver/SceneDump.h"

namespace hueworks::host {

void registerOutputCommands(Driver& driver) {
    driver.registerCommand("screenshot", "FILE", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 1, 1);
        std::string error;
        // The host puts its reason in error, for example when it keeps no pixels to save.
        if (!d.host().saveScreenshot(l.args[0], &error)) Driver::fail("screenshot: " + error);
    });
    driver.registerCommand("dump", "FILE", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 1, 1);
        // Invalid UTF-8 in a string is written as a replacement character; with the default
        // handler the dump would throw and fail the line.
        std::string text =
            dumpScenes(d.engine()).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
        if (!engine::FileSystem::writeAllText(l.args[0], text))
            Driver::fail("dump: cannot write '" + l.args[0] + "'");
    });
    driver.registerCommand("log", "TEXT", [](Driver&, const ScriptLine& l) {
        engine::Log::write(engine::LogLevel::Info, "script: " + l.restFrom(0));
    });
    driver.registerCommand("quit", "", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 0, 0);
        // Only sets a flag: Driver::run sees it once this handler returns and ends the script as a
        // success, skipping the lines that follow.
        d.requestQuit();
    });
}

}  // namespace hueworks::host
