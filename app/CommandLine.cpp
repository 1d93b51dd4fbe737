/*
 * Turns the program's arguments into a HostOptions, or into an exit code when the run should end
 * before it starts. CLI11 checks the ranges, the word lists and the options that need --import.
 * The screen size and the date are taken as text and parsed by hand afterwards, with their own
 * messages. Only a result that holds options means "run": help and --version give code 0 without
 * options, and a bad argument gives 2.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "BuildConfig.h"
#include "engine/io/NumberText.h"
#include "game/daily/Today.h"

namespace hueworks::app {
namespace {

// "WxH" with both sides in 1..8192 (the headless pixel buffer is width x height x 4 bytes).
bool parseScreen(const std::string& text, int& w, int& h) {
    // Splits at the first 'x', so "1080x1920" gives 1080 and 1920. The width may already be
    // written when the height fails, so the caller must use neither after a false.
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    auto num = [](std::string_view s, int& out) {
        return engine::parseNumber(s, out) && out > 0 && out <= 8192;
    };
    return num(std::string_view(text).substr(0, x), w) && num(std::string_view(text).substr(x + 1), h);
}

}  // namespace

ParsedCommandLine parseCommandLine(int argc, const char* const* argv) {
    HostOptions o;
    // CLI11 writes into these variables during parse(), so each one bound to an option must live
    // until then. The edition's default text comes from HostOptions itself, which keeps the two in
    // step.
    std::string screen, level = "info", edition = deploymentOf(o.game.edition).name;
    CLI::App app{"Hueworks: a pixel-art colour-by-number game", "hueworks"};
    app.add_flag("--headless", o.headless, "run without a window on a fixed time step");
    app.add_option("--fixed-dt", o.fixedDt, "the headless time step in seconds (default 1/60)")
        ->check(CLI::Range(1e-4, 1.0));
    app.add_option("--data-dir", o.dataDir, "where progress, settings and preferences live");
    app.add_option("--assets", o.assetsDir, "packaged assets folder");
    app.add_option("--screen", screen, "screen size WxH (default 1080x1920 headless, 540x960 windowed)");
    app.add_option("--scene", o.scene, "first scene to load");
    app.add_option("--open", o.open, "open the picture CATEGORY/NAME in the coloring scene");
    app.add_option("--script", o.script, "drive the game with a script (- reads stdin)");
    // Kept so that the options below can name it in needs(): --grid 64 without --import is a parse
    // error.
    auto* import = app.add_option("--import", o.importFile,
                                  "make a picture of an image file in My Pictures, then start");
    app.add_option("--grid", o.importGrid,
                   "cells along the imported picture's long side (16 to 256, default 48)")
        ->check(CLI::Range(16, 256))
        ->needs(import);
    app.add_option("--colours,--colors", o.importColours,
                   "colours of the imported picture, white included (2 to 24; default: the count the "
                   "image is judged to need)")
        ->check(CLI::Range(2, 24))
        ->needs(import);
    std::string detail;
    app.add_option("--detail", detail, "detail the imported picture keeps: smooth, normal (default) or fine")
        ->check(CLI::IsMember({"smooth", "normal", "fine"}))
        ->needs(import);
    app.add_option("--log-level", level, "debug, info, warning or error")
        ->check(CLI::IsMember({"debug", "info", "warning", "error"}));
    app.add_option("--remote-config", o.game.remoteConfig,
                   "remote configuration source: a file or an http(s) URL");
    app.add_option(
           "--edition", edition,
           "desktop (no advertisements) or phone (the phone game's ads, as house ads; default desktop)")
        ->check(CLI::IsMember({"desktop", "phone"}));
    app.add_option("--ad-network", o.game.adNetwork,
                   "the phone edition's local ad network, e.g. fill=0.5,latency=1");
    app.add_option("--server", o.game.serverAddress,
                   "session server address (default: the build's endpoint)");
    std::string date;
    app.add_option("--date", date, "the run's local date YYYY-MM-DD (the calendar's today and its picture)");
    bool version = false;
    app.add_flag("--version", version, "print the version and exit");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // exit() prints the help or the error message and returns 0 for help. Its various error
        // codes all become 2, the program's code for a usage error.
        int code = app.exit(e);
        return {std::nullopt, code == 0 ? 0 : 2};
    }
    // Comes before the checks on the screen and date, so --version still prints and returns 0
    // beside a malformed --screen.
    if (version) {
        std::printf("hueworks %s\n", HUEWORKS_VERSION);
        return {std::nullopt, 0};
    }
    // An empty text means the option was not given; the size fields then keep their defaults and
    // the size is chosen later.
    if (!screen.empty() && !parseScreen(screen, o.screenWidth, o.screenHeight)) {
        std::fprintf(stderr, "--screen: expected WxH (for example 1080x1920), not '%s'\n", screen.c_str());
        return {std::nullopt, 2};
    }
    if (!date.empty()) {
        o.game.date = hueworks::Today::parse(date);
        if (!o.game.date) {
            std::fprintf(stderr, "--date: expected a date YYYY-MM-DD (for example 2027-01-15), not '%s'\n",
                         date.c_str());
            return {std::nullopt, 2};
        }
    }
    engine::Log::parseLevel(level, o.logLevel);
    o.game.edition = parseEdition(edition).value_or(o.game.edition);
    // Dereferenced without a test because the word list on --detail has already refused other
    // words. A word added to that list must also be known to parseDetail.
    if (!detail.empty()) o.importDetail = *hueworks::parseDetail(detail);
    return {o, 0};
}

}  // namespace hueworks::app
