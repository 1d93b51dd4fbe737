// ServerLogger's outgoing messages: the "log" events of the analytics fan-out and the requests of
// the leaderboard and user-property operations.
#include <set>

#include "sdk/server/CSFetchRank.h"
#include "sdk/server/CSLeaderBoard.h"
#include "sdk/server/CSMyRank.h"
#include "sdk/server/CSRangeBoard.h"
#include "sdk/server/CSUpdateProperty.h"
#include "sdk/server/CSUserInfo.h"
#include "sdk/server/ServerLogger.h"

namespace Tamber {

namespace msg = com::tamber::sdk::message;

namespace {

// The list's pairs as key text → value text in list order; nullopt (logged) when a key repeats or
// is the reserved one. Values are never logged: they may be the player's data.
std::optional<msg::TextMap> textPairs(const ParamList& list, const std::string& what, const char* reserved) {
    // Walks the list two entries at a time. The bound i + 1 < size drops a last key that has no
    // value: "a", 1, "b" yields only the pair for "a".
    msg::TextMap pairs;
    std::set<std::string> seen;
    for (std::size_t i = 0; i + 1 < list.size(); i += 2) {
        std::string key = paramText(list[i]);
        // One bad key rejects the whole list rather than a single pair, so no event goes out
        // partly filled. With a null reserved, only repeats are refused.
        if ((reserved && key == reserved) || !seen.insert(key).second) {
            engine::Log::warning("ServerLogger: {} not sent: its list {} \"{}\"", what,
                                 reserved && key == reserved ? "uses the reserved key" : "repeats the key",
                                 key);
            return std::nullopt;
        }
        pairs.emplace_back(std::move(key), paramText(list[i + 1]));
    }
    return pairs;
}

// Assigning by key would let a repeat overwrite the earlier value; textPairs has already refused
// repeats, so each pair becomes its own member, in list order.
msg::Json toObject(const msg::TextMap& pairs) {
    msg::Json o = msg::Json::object();
    for (const auto& [k, v] : pairs) o[k] = v;
    return o;
}

}  // namespace

// The connection is tested before the pairs are built, so an event logged without a socket manager
// is dropped quietly, with no key warning.
void ServerLogger::Log(const std::string& eventName, const ParamList& parameters) {
    if (!hasPairs(parameters) || !socketManager()) return;
    auto pairs = textPairs(parameters, "log event \"" + eventName + "\"", "event");
    if (!pairs) return;
    // The name travels as an ordinary member, placed last. That is why "event" is reserved above:
    // a parameter with that key would collide with it.
    pairs->emplace_back("event", eventName);
    Send(msg::Events::LOG, toObject(*pairs));
}

// The fixed pairs come first and the caller's follow. If otherParameters repeats "source",
// "revenue" or "currency", textPairs refuses the list and the whole event is not sent.
void ServerLogger::LogAdRevenue(const std::string& source, double revenue, const std::string& currencyCode,
                                const ParamList& otherParameters) {
    ParamList list{std::string("source"),   source,      std::string("revenue"), revenue,
                   std::string("currency"), currencyCode};
    list.insert(list.end(), otherParameters.begin(), otherParameters.end());
    Log("ad_revenue", list);
}

// Here "product_id", "receipt", "revenue" and "currency" are taken, under the same rule as in
// LogAdRevenue.
void ServerLogger::LogIAP(const std::string& productId, double revenue, const std::string& currencyCode,
                          const std::string& receipt, const ParamList& otherParameters) {
    ParamList list{std::string("product_id"), productId, std::string("receipt"),  receipt,
                   std::string("revenue"),    revenue,   std::string("currency"), currencyCode};
    list.insert(list.end(), otherParameters.begin(), otherParameters.end());
    Log("in_app_purchase", list);
}

// No key is reserved here, so a property may be called "event". keyValues holds what to change,
// and properties is passed on untouched.
void ServerLogger::UpdateProperty(const Strings& properties, const ParamList& keyValues) {
    if (!hasPairs(keyValues)) return;
    auto pairs = textPairs(keyValues, "update_property", nullptr);
    if (!pairs) return;
    msg::CSUpdateProperty request;
    request.keyValues = std::move(*pairs);
    request.properties = properties;
    Send(request);
}

void ServerLogger::GetLeaderBoard(std::int32_t leaderBoardId, std::int32_t from, std::int32_t to,
                                  const Strings& properties) {
    // Members are filled by position. The three integers share a type, so swapping two of them
    // would still compile and ask for the wrong entries.
    Send(msg::CSLeaderBoard{leaderBoardId, from, to, properties});
}

void ServerLogger::GetMyRank(std::int32_t leaderBoardId, std::int32_t above, std::int32_t below,
                             const Strings& properties) {
    // Also filled by position: above precedes below.
    Send(msg::CSMyRank{leaderBoardId, above, below, properties});
}

void ServerLogger::FetchRank(std::int32_t leaderBoardId, const std::optional<std::string>& userId) {
    Send(msg::CSFetchRank{leaderBoardId, userId});
}

void ServerLogger::GetRangeBoard(std::int32_t leaderBoardId, double startScore, bool startScoreInclusive,
                                 double endScore, bool endScoreInclusive, std::int32_t offset,
                                 std::int32_t count, const Strings& properties) {
    // Each score is followed by its own inclusive flag; keep the order in step with the members of
    // CSRangeBoard.
    Send(msg::CSRangeBoard{leaderBoardId, startScore, startScoreInclusive, endScore, endScoreInclusive,
                           offset, count, properties});
}

void ServerLogger::GetUserInfo(const std::optional<std::string>& userId, const Strings& properties) {
    Send(msg::CSUserInfo{userId, properties});
}

}  // namespace Tamber
