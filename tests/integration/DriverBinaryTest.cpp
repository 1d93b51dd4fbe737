// The real program run headless with scripts: exit codes, failure lines and outputs.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/io/FileSystem.h"
#include "engine/render/PngCodec.h"
#include "tests/game/support/TempFolder.h"
#include "tests/integration/RunProgram.h"

using integration::runProgram;
using integration::writeTempFile;

namespace {
bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}
}  // namespace

TEST(DriverBinary, AScriptThatPassesExitsZeroAndLogsGoToStderr) {
    // The comment and each command take one line, and the second until-scene proves that Escape
    // really led back to Demo.
    auto script = writeTempFile("pass.txt",
                                "# the demo: Return opens the play scene, Escape comes back\n"
                                "expect-scene Demo\nexpect DemoController active\nkey Return\n"
                                "until-scene DemoPlay 1\nexpect Board active\nlog reached \"play\"\n"
                                "key Escape\nuntil-scene Demo 1\n");
    auto r = runProgram({"--headless", "--scene", "Demo", "--script", script});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(contains(r.err, "script: reached \"play\"")) << r.err;
}

TEST(DriverBinary, TheFirstFailingCommandExitsOneWithFileAndLine) {
    auto script = writeTempFile("fail.txt", "frames 2\nexpect Board active\nlog never\n");
    auto r = runProgram({"--headless", "--scene", "Demo", "--script", script});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(contains(r.err, script + ":2: 'Board' is missing, expected active")) << r.err;
    EXPECT_FALSE(contains(r.err, "never"));
}

// With "-" the script is read from standard input, here the second argument of runProgram, and
// messages call it <stdin>.
TEST(DriverBinary, ScriptFromStdinAndTheFirstSceneByName) {
    auto r = runProgram({"--headless", "--scene", "DemoPlay", "--script", "-"},
                        "expect-scene DemoPlay\nquit\nbad\n");
    // The bad word stands after quit. If lines were checked only when reached, quit would end the
    // run first with code 0; exit code 1 shows that the whole script is parsed beforehand.
    EXPECT_EQ(r.exitCode, 1) << "an unknown command fails before anything runs";
    EXPECT_TRUE(contains(r.err, "<stdin>:3: unknown command 'bad'")) << r.err;
    r = runProgram({"--headless", "--scene", "DemoPlay", "--script", "-"}, "expect-scene DemoPlay\nquit\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

// Exit code 2 stands for a wrong command line, apart from the 1 of a failing script. The bad value
// or option comes last in each row, so args.back() labels the failure. The screen rows cover a
// missing height, a width of zero and a size that is too large.
TEST(DriverBinary, UsageErrorsExitTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"--headless", "--screen", "100"},
        {"--headless", "--screen", "0x100"},
        {"--headless", "--screen", "100000x100000"},
        {"--headless", "--fixed-dt", "0"},
        {"--headless", "--log-level", "loud"},
        {"--headless", "--edition", "tablet"},
        {"--headless", "--scene", "Nowhere"},
        {"--headless", "--script", "/nonexistent/script.txt"},
    };
    for (const auto& args : cases) {
        auto r = runProgram(args);
        EXPECT_EQ(r.exitCode, 2) << args.back() << ": " << r.err;
        EXPECT_FALSE(r.err.empty()) << args.back();
    }
}

// Both texts are expected on standard output, while the logs and errors of the other tests go to
// standard error.
TEST(DriverBinary, VersionAndHelp) {
    auto r = runProgram({"--version"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(contains(r.out, "hueworks ")) << r.out;
    r = runProgram({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    for (const char* option : {"--headless", "--fixed-dt", "--data-dir", "--assets", "--screen", "--scene",
                               "--script", "--log-level", "--edition", "--version"})
        EXPECT_TRUE(contains(r.out, option)) << option;
}

TEST(DriverBinary, FixedStepSetsGameTime) {
    // Created empty to obtain a path. If the dump is never written, the empty text parses to a
    // discarded value and the assertion below stops the test.
    std::string dump = writeTempFile("time.json", "");
    auto r = runProgram({"--headless", "--scene", "Demo", "--fixed-dt", "0.1", "--script", "-"},
                        "frames 10\ndump " + dump + "\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::ifstream in(dump);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto j = nlohmann::json::parse(text, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << text.substr(0, 200);
    EXPECT_EQ(j["frame"], 10);
    // Ten frames of 0.1 make 1.0; the tolerance is there because 0.1 has no exact binary form and
    // the sum may be slightly off.
    EXPECT_NEAR(j["time"].get<double>(), 1.0, 1e-6);
}

// The edition is checked twice, by the script command inside the program and by the dump outside
// it. The row without extra arguments pins the default.
TEST(DriverBinary, TheProgramIsTheDesktopEditionUnlessAskedAndTheDriverShowsWhich) {
    const struct {
        std::vector<std::string> extra;
        std::string edition;
    } cases[] = {{{}, "desktop"}, {{"--edition", "phone"}, "phone"}, {{"--edition", "desktop"}, "desktop"}};
    for (const auto& c : cases) {
        const std::string dump = writeTempFile("edition.json", "");
        std::vector<std::string> args = {"--headless", "--scene", "Demo", "--script", "-"};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        auto r = runProgram(args, "expect-edition " + c.edition + "\ndump " + dump + "\n");
        ASSERT_EQ(r.exitCode, 0) << c.edition << ": " << r.err;
        std::ifstream in(dump);
        auto j = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(j.is_discarded());
        EXPECT_EQ(j["application"]["edition"], c.edition);
    }
    // The counterpart with a wrong expectation: it shows that expect-edition really compares and
    // does not just accept any name.
    auto r = runProgram({"--headless", "--scene", "Demo", "--script", "-"}, "expect-edition phone\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(contains(r.err, "the edition is 'desktop', expected 'phone'")) << r.err;
}

TEST(DriverBinary, WithoutAScriptHeadlessRunsUntilTerminatedAndEndsCleanly) {
    // The temp file only lends its unique place; the data folder is the same path with ".d" added.
    std::string data = writeTempFile("free-run", "") + ".d";
    auto r = integration::runAndSignal({"--headless", "--scene", "Demo", "--data-dir", data}, 300, SIGTERM);
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

TEST(DriverBinary, SigtermDuringALongRunOfTheLargestPictureEndsItAtOnce) {
    const std::string data = writeTempFile("big-open", "") + ".d";
    // 512 × 512 gives 262144 pixels. Red depends on the column count modulo 7 and green on the row
    // modulo 5, so the picture has 35 colours. Pixel 515 gets red 515 % 7 * 30 = 120 and green 515
    // / 512 % 5 * 40 = 40. The largest values are 180 and 160, so the casts lose nothing.
    std::vector<engine::Color32> pixels(512 * 512);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = {static_cast<std::uint8_t>(i % 7 * 30), static_cast<std::uint8_t>(i / 512 % 5 * 40), 90,
                     255};
    // The picture has to be in the user's art folder before the start, because --open asks for
    // Animal/9_9 right away.
    ASSERT_TRUE(engine::FileSystem::createDirectory(data + "/User1/DefaultArts/Animal"));
    ASSERT_TRUE(engine::FileSystem::writeAllBytes(data + "/User1/DefaultArts/Animal/9_9.png",
                                                  engine::PngCodec::encode(512, 512, pixels.data())));
    const std::string script = writeTempFile("big-open.txt", "frames 10000000\n");
    // The clock spans the whole call, from starting the process to its end, so the limit below
    // covers start-up and the wait before the signal as well.
    const auto t0 = std::chrono::steady_clock::now();
    auto r = integration::runAndSignal(
        {"--headless", "--open", "Animal/9_9", "--data-dir", data, "--script", script}, 300, SIGTERM);
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_LT(seconds, 10.0);  // the picture's opening and the script's ten million frames were cut short
}

// A start removes the temp files that writes cut short by a kill left behind: in the data folder itself,
// the user folder and the local services' logs; other folders of a data folder are not walked.
TEST(DriverBinary, AStartRemovesTheTempFilesOfInterruptedWrites) {
    const pid_t gone = ::fork();  // a process id that is surely gone
    // The child leaves through _exit, so it neither runs the remaining tests nor flushes buffers
    // copied from the parent. The wait that follows reaps it; until then its id would still belong
    // to a zombie.
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string dead = std::to_string(gone);
    hueworks_test::TempFolder folder;
    const std::string root = folder.path();
    // The names share one pattern with the dead process's id in it. The last row differs in its
    // folder alone, so its survival shows that the folder decides.
    const struct {
        std::string file;
        bool removed;
    } cases[] = {{".prefs.json.hwtmp-" + dead + "-0", true},
                 {"User1/ProgressArts/Animal/.1_1.png.hwtmp-" + dead + "-4", true},
                 {"analytics/.events.jsonl.hwtmp-" + dead + "-3", true},
                 {"Other/.notes.hwtmp-" + dead + "-0", false}};
    // The files must exist before the program starts; otherwise a row that expects removal would
    // pass with nothing removed.
    for (const auto& c : cases) {
        std::filesystem::create_directories(std::filesystem::path(folder / c.file).parent_path());
        ASSERT_TRUE(engine::FileSystem::writeAllText(folder / c.file, "x"));
    }
    auto r = runProgram({"--headless", "--data-dir", root, "--script", "-"}, "quit\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    for (const auto& c : cases) EXPECT_EQ(engine::FileSystem::exists(folder / c.file), !c.removed) << c.file;
}
