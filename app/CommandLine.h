#pragma once
// The program's command line (CLI11). Exit codes: 0 done (--help, --version), 2 usage error.
#include <optional>

#include "app/HostOptions.h"

namespace hueworks::app {

// The options to run with, or the exit code when the program should stop now (help, version, error).
struct ParsedCommandLine {
    std::optional<HostOptions> options;
    int exitCode = 0;
};

ParsedCommandLine parseCommandLine(int argc, const char* const* argv);

}  // namespace hueworks::app
