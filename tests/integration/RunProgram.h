#pragma once
// Runs the real hueworks binary (no shell) with arguments and optional stdin text, collecting its
// exit code, stdout and stderr; an environment list replaces nothing, it adds to the current one.
// $HUEWORKS_TEST_EXE runs another build of the program instead (to see a test fail on an older one). A
// run given no --data-dir (nor XDG_DATA_HOME) keeps its data in a fresh folder of its own.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace integration {

struct ProgramResult {
    int exitCode = -1;
    std::string out, err;
    long peakKb = 0;        // the most memory it held (maximum resident set)
    bool timedOut = false;  // killed by runProgramWithin's deadline
};

ProgramResult runProgram(const std::vector<std::string>& args, const std::string& stdinText = "",
                         const std::map<std::string, std::string>& env = {});
// The same, started through a launcher found on PATH (e.g. {"xvfb-run", "-a"}).
ProgramResult runProgramVia(const std::vector<std::string>& launcher, const std::vector<std::string>& args,
                            const std::string& stdinText = "",
                            const std::map<std::string, std::string>& env = {});
// Any command found on PATH (or by path), not the program: a tool, or the test binary itself.
ProgramResult runCommand(const std::vector<std::string>& command,
                         const std::map<std::string, std::string>& env = {});
// The same, killed (SIGKILL, timedOut) when it is still running after `seconds`.
ProgramResult runProgramWithin(double seconds, const std::vector<std::string>& args,
                               const std::string& stdinText = "",
                               const std::map<std::string, std::string>& env = {});
// Starts the program, sends it `signal` after `delayMs`, and collects it.
ProgramResult runAndSignal(const std::vector<std::string>& args, int delayMs, int signal);
// Width, height and pixels (rows top to bottom) of a PNG file; false when it cannot be read.
struct PngPicture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> rgba;  // 0xRRGGBBAA
};
bool readPng(const std::string& path, PngPicture& out);
// Writes text into a fresh file under the test temp folder and returns its path.
std::string writeTempFile(const std::string& name, const std::string& text);

}  // namespace integration
