// Each group of game commands lives in its own file; a handler fails its line with Driver::fail.
#include "app/driver/GameCommands.h"

#include "host/driver/Driver.h"

namespace hueworks::app {

void registerPictureCommands(host::Driver& driver);
void registerColoringCommands(host::Driver& driver);
void registerMenuCommands(host::Driver& driver);
void registerImportCommands(host::Driver& driver);
void registerBoardCommands(host::Driver& driver);

void registerGameCommands(host::Driver& driver) {
    registerPictureCommands(driver);
    registerColoringCommands(driver);
    registerMenuCommands(driver);
    registerImportCommands(driver);
    registerBoardCommands(driver);
}

}  // namespace hueworks::app
