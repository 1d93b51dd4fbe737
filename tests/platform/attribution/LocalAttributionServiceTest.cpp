/*
 * Runs a LocalAttributionService through two launches that share one output path and one IdStore,
 * then reads the file back as one JSON document per line. The string kept plays the part of
 * persistent storage and carries the device id from the first service object to the second.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/attribution/LocalAttributionService.h"
#include "tests/sdk/SdkTestSupport.h"

namespace {

using platform::LocalAttributionService;

TEST(LocalAttributionServiceTest, TracksJsonLinesAndKeepsTheDeviceId) {
    sdk_test::TempDir dir;
    std::string path = (dir.path / "analytics" / "attribution.jsonl").string();
    std::string kept;
    // Both lambdas hold kept by reference; it is declared before the store and the services, so it
    // outlives them.
    LocalAttributionService::IdStore store{[&] { return kept; }, [&](const std::string& id) { kept = id; }};

    LocalAttributionService service(path, store);
    service.trackEvent(platform::AttributionEvent("early0"));  // before start: dropped
    service.start({"apptoken0000", platform::AttributionEnvironment::Production,
                   platform::AttributionLogLevel::Suppress});
    std::string id = service.attributionId();
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(kept, id);

    platform::AttributionEvent event("abc123");
    event.addCallbackParameter("state", "WIN");
    event.setRevenue(1.5, "EUR");
    service.trackEvent(event);
    platform::AdRevenueRecord record("local_mediation");
    record.setRevenue(0.002, "USD");
    record.network = "LocalNetwork";
    record.adUnit = "0123456789abcdef";
    record.placement = "GameStart";
    service.trackAdRevenue(record);

    // The service is still alive here, so its lines must reach the file without waiting for its
    // destructor.
    std::ifstream in(path);
    std::vector<nlohmann::json> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(nlohmann::json::parse(l));
    // Two lines, not three, because early0 was dropped; the indexing below depends on this check.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["token"], "abc123");
    EXPECT_EQ(lines[0]["callbackParameters"]["state"], "WIN");
    EXPECT_EQ(lines[0]["revenue"]["currency"], "EUR");
    EXPECT_EQ(lines[1]["kind"], "ad_revenue");
    EXPECT_EQ(lines[1]["adUnit"], "0123456789abcdef");

    LocalAttributionService nextRun(path, store);  // the same device on the next launch
    nextRun.start({"apptoken0000", platform::AttributionEnvironment::Production,
                   platform::AttributionLogLevel::Suppress});
    EXPECT_EQ(nextRun.attributionId(), id);
    nextRun.trackEvent(platform::AttributionEvent("again0"));
    std::ifstream again(path);
    // Two earlier lines plus again0 make three; truncating at start would leave one.
    int count = 0;
    for (std::string l; std::getline(again, l);) ++count;
    EXPECT_EQ(count, 3);  // appended to the earlier run's lines
}

}  // namespace
