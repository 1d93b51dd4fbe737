/*
 * Keeps the latest settings and, in call order, a copy of each event and ad-revenue record in
 * public members for a test to read back.
 */
#pragma once
// A recording attribution service for tests.
#include <vector>

#include "platform/attribution/IAttributionService.h"

namespace platform {

class FakeAttributionService : public IAttributionService {
public:
    void start(const AttributionSettings& s) override {
        settings = s;
        started_ = true;
    }
    bool started() const override { return started_; }
    // Recorded whether or not start has run, while LocalAttributionService drops what comes before
    // it.
    void trackEvent(const AttributionEvent& event) override { events.push_back(event); }
    void trackAdRevenue(const AdRevenueRecord& record) override { adRevenue.push_back(record); }
    std::string attributionId() const override { return started_ ? "fake-device" : ""; }

    AttributionSettings settings;
    std::vector<AttributionEvent> events;
    std::vector<AdRevenueRecord> adRevenue;

private:
    bool started_ = false;
};

}  // namespace platform
