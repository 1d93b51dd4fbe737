#pragma once
// The desktop stand-in for the attribution service: tracked events and ad-revenue records become
// JSON lines in "<data>/analytics/attribution.jsonl"; the device id is random and kept by the
// given store functions (the preference store in the game). Main thread.
#include <functional>
#include <string>

#include "platform/JsonLinesFile.h"
#include "platform/attribution/IAttributionService.h"

namespace platform {

class LocalAttributionService : public IAttributionService {
public:
    struct IdStore {
        std::function<std::string()> load;  // "" when none is kept yet
        std::function<void(const std::string&)> save;
    };
    LocalAttributionService(std::string trackPath, IdStore idStore);

    void start(const AttributionSettings& settings) override;
    bool started() const override { return started_; }
    void trackEvent(const AttributionEvent& event) override;
    void trackAdRevenue(const AdRevenueRecord& record) override;
    std::string attributionId() const override { return id_; }

    static std::string newDeviceId();

private:
    JsonLinesFile file_;
    IdStore idStore_;
    AttributionSettings settings_;
    std::string id_;
    bool started_ = false;
};

}  // namespace platform
