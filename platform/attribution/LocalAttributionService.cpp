/*
 * Writes attribution events and ad-revenue records as JSON lines, each stamped with its time and a
 * kind that tells the two apart. start() must come first: it settles the device id, from the store
 * or newly made, and sets started_. Until then both track methods log a warning and drop the
 * record instead of queueing it.
 */
#include "platform/attribution/LocalAttributionService.h"

#include <openssl/rand.h>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace platform {

namespace {

nlohmann::json pairsToJson(const std::vector<std::pair<std::string, std::string>>& pairs) {
    // Starting from an explicit object makes an empty list come out as {} and not null. A repeated
    // key keeps its last value.
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [k, v] : pairs) out[k] = v;
    return out;
}

}  // namespace

LocalAttributionService::LocalAttributionService(std::string trackPath, IdStore idStore)
    : file_(std::move(trackPath)), idStore_(std::move(idStore)) {}

std::string LocalAttributionService::newDeviceId() {
    unsigned char b[16];
    // RAND_bytes reports success with 1; on failure the id is empty text.
    if (RAND_bytes(b, sizeof b) != 1) return {};
    // The high half of byte 6 is replaced by 4 and the low half stays random: 0xab becomes 0x4b.
    b[6] = static_cast<unsigned char>((b[6] & 0x0f) | 0x40);  // version 4
    // Sets the top two bits to 10, the UUID variant: 0xff becomes 0xbf, so the first digit of the
    // fourth group is 8, 9, a or b.
    b[8] = static_cast<unsigned char>((b[8] & 0x3f) | 0x80);
    return fmt::format(
        "{:02x}{:02x}{:02x}{:02x}-{:02x}{:02x}-{:02x}{:02x}-{:02x}{:02x}-{:02x}{:02x}{:02x}{:02x}{:02x}{:"
        "02x}",
        b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
}

void LocalAttributionService::start(const AttributionSettings& settings) {
    settings_ = settings;
    // Either store function may be unset. Without load a new id is made at each start, and without
    // save it lasts no longer than this object.
    id_ = idStore_.load ? idStore_.load() : std::string();
    if (id_.empty()) {
        id_ = newDeviceId();
        if (idStore_.save) idStore_.save(id_);
    }
    started_ = true;
    if (settings.logLevel != AttributionLogLevel::Suppress)
        engine::Log::info("attribution: started (device {})", id_);
}

void LocalAttributionService::trackEvent(const AttributionEvent& event) {
    if (!started_) {
        engine::Log::warning("attribution: event {} tracked before start; dropped", event.token);
        return;
    }
    nlohmann::json line = {{"time", JsonLinesFile::utcTimestamp()},
                           {"kind", "event"},
                           {"token", event.token},
                           {"callbackParameters", pairsToJson(event.callbackParameters)}};
    // The revenue member is left out when the event carries none, so a reader can tell "no
    // revenue" from an amount of 0.
    if (event.revenue) line["revenue"] = {{"amount", *event.revenue}, {"currency", event.currency}};
    file_.append(line);
}

void LocalAttributionService::trackAdRevenue(const AdRevenueRecord& record) {
    if (!started_) {
        engine::Log::warning("attribution: ad revenue from {} tracked before start; dropped", record.source);
        return;
    }
    nlohmann::json line = {{"time", JsonLinesFile::utcTimestamp()},
                           {"kind", "ad_revenue"},
                           {"source", record.source},
                           {"network", record.network},
                           {"adUnit", record.adUnit},
                           {"placement", record.placement},
                           {"callbackParameters", pairsToJson(record.callbackParameters)}};
    // As for events, amount and currency are written together or not at all.
    if (record.revenue) line["revenue"] = {{"amount", *record.revenue}, {"currency", record.currency}};
    file_.append(line);
}

}  // namespace platform
