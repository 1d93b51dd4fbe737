#pragma once
// Runs the real hueworks binary (no shell) with arguments and optional stdin text, collecting its
// exit code, stdout and stderr; an environment list replaces nothing, it adds to the current one.
#include <map>
#include <string>
#include <vector>

namespace integration {

struct ProgramResult {
    int exitCode = -1;
    std::string out, err;
};

ProgramResult runProgram(const std::vector<std::string>& args, const std::string& stdinText = "",
                         const std::map<std::string, std::string>& env = {});
// Writes text into a fresh file under the test temp folder and returns its path.
std::string writeTempFile(const std::string& name, const std::string& text);

}  // namespace integration
