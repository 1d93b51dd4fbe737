// The phone edition's advertising as the real program asks for it, over a whole play-through
// (PhonePlayThrough.txt: the guide, the home tabs, a locked tile, painting past the touch timer, both
// boosters with no uses, focus and pause, the back button, a finish with its free booster and every
// end-screen button, a finished picture opened again, My Work's restart and delete, a doubled
// achievement reward). Every request that reaches the ads facade (placement, parameters, order), and
// what analytics and attribution receive, must match PhoneAdEvents.txt line for line: the game's
// placements stay where they are whatever is rearranged around them. No ad is displayed (the local
// network fails every display), so the script is never covered by one.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/game/support/TempFolder.h"
#include "tests/integration/RunProgram.h"

namespace {

std::string testFile(const char* name) {
    return hueworks_test::TempFolder::read(std::string(HUEWORKS_TESTS_DIR) + "/integration/" + name);
}

// The JSON lines of a local service's file, each without its time.
void appendService(std::string& out, const char* service, const std::string& path) {
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_discarded()) continue;
        j.erase("time");
        out += std::string(service) + " " + j.dump() + "\n";
    }
}

std::string adRecord(const std::string& log, const hueworks_test::TempFolder& data) {
    std::string out;
    std::istringstream in(log);
    constexpr std::string_view kRequest = "[debug] ads: ";
    for (std::string line; std::getline(in, line);)
        if (line.rfind(kRequest, 0) == 0) out += "ads " + line.substr(kRequest.size()) + "\n";
    appendService(out, "analytics", data / "analytics/events.jsonl");
    appendService(out, "attribution", data / "analytics/attribution.jsonl");
    return out;
}

}  // namespace

TEST(PhoneAdEventsBinary, AWholePlayThroughAsksForTheSameAdsInTheSameOrder) {
    hueworks_test::TempFolder data;
    hueworks_test::TempFolder::write(data / "User1/SkillRemain", "0\n0\n");
    hueworks_test::TempFolder::write(data / "User1/Achievement/ColorMaster", "5\n1\n2\n3\n4\n5\n6\n7\n8\n");
    const std::string remote = integration::writeTempFile(
        "phone-remote.json",
        R"({"timeStartToShowInterstitial": "0", "timeBetweenShowInterstitial": "0", )"
        R"("timeStartToShowAppOpen": "0", "timeStartToShowBanner": "0", "timeShowInterInGameTouch": "5", )"
        R"("percentShowClaimTool": "100"})");
    const std::string script = integration::writeTempFile("phone-play.txt", testFile("PhonePlayThrough.txt"));
    // HOME: the gallery's album lands in the data folder, not the user's pictures.
    const auto r = integration::runProgram(
        {"--headless", "--edition", "phone", "--ad-network", "failDisplays=100000", "--screen", "540x960",
         "--data-dir", data.path(), "--remote-config", remote, "--log-level", "debug", "--script", script},
        "", {{"HOME", data.path()}});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string record = adRecord(r.err, data);
    const std::string expected = testFile("PhoneAdEvents.txt");
    if (record != expected) {
        const std::string actual = integration::writeTempFile("PhoneAdEvents.actual.txt", record);
        FAIL() << "the ad events differ from tests/integration/PhoneAdEvents.txt; this run's are in "
               << actual;
    }
}
