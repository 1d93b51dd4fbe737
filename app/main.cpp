// hueworks: parses the command line and runs the chosen host.
#include "app/App.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    auto parsed = hueworks::app::parseCommandLine(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    return hueworks::app::runApp(*parsed.options);
}
