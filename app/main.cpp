// hueworks: parses the command line and runs the chosen host.
#include "host/App.h"
#include "host/CommandLine.h"

int main(int argc, char** argv) {
    auto parsed = hueworks::host::parseCommandLine(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    return hueworks::host::runApp(*parsed.options);
}
