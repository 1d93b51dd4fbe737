#pragma once
// The program: builds the engine, registers the scenes, opens the first one, and runs the chosen
// host, with the scripted driver when a script is given. Returns the process exit code
// (0 ok, 1 a script command failed, 2 usage error).
#include "app/HostOptions.h"

namespace hueworks::app {

int runApp(const HostOptions& options);

}  // namespace hueworks::app
