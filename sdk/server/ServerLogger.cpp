/*
 * Keeps the game's session with the server: it announces the client on every connection, reports
 * play time and actions when the app loses focus or pauses, and hands ranking and user replies to
 * listeners. Init has to run before the connection opens, because the announcement carries the
 * appId and appVersion it sets. The reply to the announcement refreshes the access token and user
 * record in RemotePref, and the token goes out with the next announcement. The reply to a session
 * report supplies the id for later reports and releases the events queued in listEventLogOffline.
 */
#include "sdk/server/ServerLogger.h"

#include <set>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "framework/RemotePref.h"
#include "platform/attribution/IAttributionService.h"
#include "sdk/AttributionManager.h"
#include "sdk/TamberConfig.h"
#include "sdk/TamberLogger.h"
#include "sdk/TamberSdk.h"
#include "sdk/TextConvert.h"
#include "sdk/server/CSGameSession.h"
#include "sdk/server/CSInitSession.h"
#include "sdk/server/JsonEncoder.h"
#include "sdk/server/SecretText.h"
#include "sdk/server/ServerSettings.h"
#include "sdk/server/TimeZoneName.h"

namespace Tamber {

namespace msg = com::tamber::sdk::message;
using Core::Pref::RemotePref;

engine::Ref<ServerLogger> ServerLogger::Instance;

void ServerLogger::awake() {
    SocketConnection::awake();
    Instance = this;
    // Only registers Init; the ids stay unset until TamberSdk calls it.
    TamberSdk::setServerLoggerInit(&ServerLogger::Init);
}

void ServerLogger::start() {
    SocketConnection::start();
    RemotePref& pref = RemotePref::Instance();
    // Saved at once, so the run is counted even if the app ends early. Both kinds of request read
    // this count, and saturating keeps it from wrapping to a negative number.
    pref.LaunchCount = engine::Mathf::saturatingAdd(pref.LaunchCount, 1);
    RemotePref::Save();
    joinFanOut();
}

// A logger on the fan-out's own object was collected when the fan-out woke; one elsewhere joins here.
void ServerLogger::joinFanOut() {
    TamberLogger* fanOut = TamberLogger::Instance.get();
    if (fanOut && fanOut->gameObject() != gameObject()) fanOut->AddLogger(this);
}

void ServerLogger::update() {
    sessionTime_ += engine::Time::deltaTime();
}

void ServerLogger::onApplicationPause(bool paused) {
    if (paused) SendGameSession();
}

void ServerLogger::onApplicationFocus(bool focused) {
    if (!focused) SendGameSession();
}

void ServerLogger::Init() {
    engine::Log::info("Init ServerLogger");
    ServerLogger* logger = Instance.get();
    // Without a live logger there is nothing to set up, and the version is not checked either.
    if (!logger) return;
    logger->appId = TamberConfig::CONFIG().tamberAppId;
    logger->appVersion = GetAppVersion();
}

std::int32_t ServerLogger::GetAppVersion() {
    return GetAppVersion(engine::Application::version(), TamberSdk::abTestId());
}

// Turns a version of the form "1.minor" into one number. Without a test (negative abTestId) "1.25"
// gives 25; with test 3 it gives 25 * 1000 + 3 = 25003. Any other major number, or more or fewer
// than two parts, throws.
std::int32_t ServerLogger::GetAppVersion(const std::string& version, std::int32_t abTestId) {
    const auto parts = splitKeep(version, '.');
    std::int32_t major = 0, minor = 0;
    if (parts.size() != 2 || !convertText(parts[0], major) || major != 1 || !convertText(parts[1], minor))
        throw std::runtime_error(kVersionMessage);
    if (abTestId < 0) return minor;
    // Widened before multiplying: a minor of 2147484 gives 2147484000, just above INT32_MAX, which
    // must reach the check below instead of overflowing.
    const std::int64_t code = static_cast<std::int64_t>(minor) * 1000 + abTestId;
    if (code > INT32_MAX || code < INT32_MIN) throw std::runtime_error(kVersionMessage);
    return static_cast<std::int32_t>(code);
}

void ServerLogger::AddGameSession(std::span<const std::int32_t> actions) {
    // Appended in call order with repeats kept; they wait here until SendGameSession copies them
    // into a report.
    sessionActions_.insert(sessionActions_.end(), actions.begin(), actions.end());
}

void ServerLogger::OnServerConnect(const Json& args) {
    SocketConnection::OnServerConnect(args);
    // Runs after the base class has handled the connection, and again on each reconnect.
    SendInitSession();
}

void ServerLogger::SendInitSession() {
    RemotePref& pref = RemotePref::Instance();
    msg::CSInitSession request;
    request.accessToken = pref.AccessToken;
    request.version = appVersion;
    request.timeZone = deviceTimeZoneName();
    const std::string advertId = AttributionManager::service().attributionId();
    // An empty id leaves the member absent, so it is written as null and not as an empty text.
    if (!advertId.empty()) request.advertId = advertId;
    request.remoteConfigId = pref.RemoteConfigId;
    request.launchCount = pref.LaunchCount;
    request.packageName = ServerSettings::get().packageName;
    request.appId = appId;
    request.properties = userProperties;
    Send(request);
}

void ServerLogger::SendGameSession() {
    msg::CSGameSession request;
    request.sessionTime = sessionTime_;
    request.launchCount = RemotePref::Instance().LaunchCount;
    request.sessionId = sessionId_;
    request.actions = sessionActions_;
    Send(request);
}

void ServerLogger::socketHandlers(SocketHandlerTable& table) {
    using S = ServerLogger;
    // Wraps a member function as a handler that takes its reply record. The handlers hold a bare
    // this, so they must not be called after the logger is gone. Each record type below has to
    // match the parameter of the method beside it.
    auto bind = [this](auto method) { return [this, method](const auto& reply) { (this->*method)(reply); }; };
    table.method<msg::SCInitSession>("OnInitSession", bind(&S::OnInitSession));
    table.method<msg::SCGameSession>("OnGameSession", bind(&S::OnGameSession));
    table.method<msg::SCLeaderBoard>("ReceiveLeaderBoard", bind(&S::ReceiveLeaderBoard));
    table.method<msg::SCMyRank>("ReceiveMyRank", bind(&S::ReceiveMyRank));
    table.method<msg::SCRankNotify>("ReceiveRankNotify", bind(&S::ReceiveRankNotify));
    table.method<msg::SCUpdateRank>("ReceiveUpdateRank", bind(&S::ReceiveUpdateRank));
    table.method<msg::SCRangeBoard>("ReceiveRangeBoard", bind(&S::ReceiveRangeBoard));
    table.method<msg::SCUserInfo>("ReceiveUserInfo", bind(&S::ReceiveUserInfo));
}

namespace {

template <typename R>
std::string forLog(const R& record) {
    // Redaction comes before encoding, so the access token and user ids are masked in the text
    // that reaches the log.
    return JsonEncoder::Encode(redactForLog(msg::toJson(record)));
}

}  // namespace

void ServerLogger::OnInitSession(const msg::SCInitSession& reply) {
    RemotePref& pref = RemotePref::Instance();
    // The reply replaces both stored values even where it leaves them out: an absent token or user
    // record clears the old one.
    pref.AccessToken = reply.accessToken;
    if (reply.userInfo)
        pref.UserInfo = msg::toJson(*reply.userInfo);
    else
        pref.UserInfo.reset();
    RemotePref::Save();
    engine::Log::info("OnInitSession: {}", forLog(reply));
}

void ServerLogger::OnGameSession(const msg::SCGameSession& reply) {
    engine::Log::info("ServerLogger: OnGameSession, sessionId={}", reply.id.value_or("null"));
    sessionId_ = reply.id;
    // Sent once: a later reply must not send the same events again.
    auto pending = std::move(listEventLogOffline);
    // A moved-from container may still hold elements, so it is emptied explicitly. Walking the
    // local copy also means that an event queued again during the loop lands in the fresh list and
    // does not disturb the iteration.
    listEventLogOffline.clear();
    for (const EventCache& e : pending) Log(e.eventName, e.parameters);
}

void ServerLogger::ReceiveLeaderBoard(const msg::SCLeaderBoard& reply) {
    // Listeners run before the log line: all lasting ones, then the single oldest one-shot
    // listener. One that throws therefore prevents the line. The other Receive methods keep the
    // same order.
    OnLeaderBoard.Invoke(reply);
    engine::Log::info("ReceiveLeaderBoard: {}", forLog(reply));
}

void ServerLogger::ReceiveMyRank(const msg::SCMyRank& reply) {
    OnMyRank.Invoke(reply);
    engine::Log::info("ReceiveMyRank: {}", forLog(reply));
}

void ServerLogger::ReceiveRankNotify(const msg::SCRankNotify& reply) {
    OnRankNotify.Invoke(reply);
    engine::Log::info("ReceiveRankNotify: {}", forLog(reply));
}

void ServerLogger::ReceiveUpdateRank(const msg::SCUpdateRank& reply) {
    OnUpdateRank.Invoke(reply);
    engine::Log::info("ReceiveUpdateRank: {}", forLog(reply));
}

void ServerLogger::ReceiveRangeBoard(const msg::SCRangeBoard& reply) {
    OnRangeBoard.Invoke(reply);
    engine::Log::info("ReceiveRangeBoard: {}", forLog(reply));
}

void ServerLogger::ReceiveUserInfo(const msg::SCUserInfo& reply) {
    OnUserInfo.Invoke(reply);
    engine::Log::info("ReceiveUserInfo: {}", forLog(reply));
}

}  // namespace Tamber
