// Commands that know the game (for example `open CATEGORY NAME`, `tap-cell INDEX`): each game
// issue adds its registrations here. The host links the game library, so game headers may be
// included; a handler fails its line with Driver::fail.
#include "host/driver/Driver.h"

namespace hueworks::host {

void registerPictureCommands(Driver& driver);
void registerColoringCommands(Driver& driver);
void registerMenuCommands(Driver& driver);

void registerGameCommands(Driver& driver) {
    registerPictureCommands(driver);
    registerColoringCommands(driver);
    registerMenuCommands(driver);
}

}  // namespace hueworks::host
