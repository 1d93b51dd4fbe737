// Driver commands for the home screen's import dialog: wait until it is open and its preview has caught
// up with the image and settings it shows. Registered from registerGameCommands.
#include <fmt/format.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/core/FindObjects.h"
#include "host/driver/Driver.h"
#include "menu/mywork/ImportDialog.h"

namespace hueworks::app {

using host::Driver;
using host::ScriptLine;

void registerImportCommands(Driver& driver);

void registerImportCommands(Driver& driver) {
    // The dialog reads and converts on a worker, in real time: a headless run's frames go by far faster,
    // so frames alone would never see the result. This runs frames until the worker is done.
    driver.registerCommand("until-preview", "[SECONDS]", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 0, 1);
        const double seconds = l.args.empty() ? 10.0 : Driver::number(l.args[0], "SECONDS");
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        for (;;) {
            auto* dialog = engine::findObjectOfType<ImportDialog>();
            const bool open = dialog && dialog->isOpen();
            if (open && dialog->settled()) return;
            if (std::chrono::steady_clock::now() >= deadline)
                Driver::fail(open ? fmt::format("the import preview is not ready after {} s", seconds)
                                  : fmt::format("no import dialog opened in {} s", seconds));
            d.frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
}

}  // namespace hueworks::app
