/*
 * Joins a Socket.IO connection and an analytics sink in one scene object. Log calls and the board
 * or profile requests go out over the inherited connection, and replies come back through the
 * handler table to the On and Receive methods. Outside callers hear of replies through the public
 * ReplyEvent members, so a listener has to be added before its request is sent, as TamberSdkServer
 * does. Other code reaches the object through Instance.
 */
#pragma once
// The session on the session server, and one sink of the analytics fan-out: "init_session" on every
// connect and reconnection, "game_session" when the app is paused or loses focus, every analytics
// event as "log", and the leaderboard and user-property requests with their replies.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "sdk/ILogger.h"
#include "sdk/server/EventCache.h"
#include "sdk/server/ReplyEvent.h"
#include "sdk/server/SCGameSession.h"
#include "sdk/server/SCInitSession.h"
#include "sdk/server/SCLeaderBoard.h"
#include "sdk/server/SCMyRank.h"
#include "sdk/server/SCRangeBoard.h"
#include "sdk/server/SCRankNotify.h"
#include "sdk/server/SCUpdateRank.h"
#include "sdk/server/SCUserInfo.h"
#include "sdk/server/SocketConnection.h"

namespace Tamber {

class ServerLogger : public SocketConnection, public ILogger {
public:
    using Strings = std::optional<std::vector<std::string>>;
    // Can be null, so TamberSdkServer fetches and tests it at each call instead of keeping the
    // pointer.
    static engine::Ref<ServerLogger> Instance;
    static constexpr const char* kVersionMessage =
        "Version Code format invalid. You murst use format: 1.1, 1.2, 1.3, ...";

    std::int32_t appId = 1;
    std::int32_t appVersion = 1;
    // An absent list and an empty list are different values of this type, so code that fills it
    // must not swap one for the other.
    Strings userProperties;

    // TamberSdkServer puts one-time listeners on OnLeaderBoard, OnMyRank and OnUserInfo, each just
    // before it sends the matching request.
    ReplyEvent<com::tamber::sdk::message::SCLeaderBoard> OnLeaderBoard;
    ReplyEvent<com::tamber::sdk::message::SCMyRank> OnMyRank;
    ReplyEvent<com::tamber::sdk::message::SCRangeBoard> OnRangeBoard;
    ReplyEvent<com::tamber::sdk::message::SCRankNotify> OnRankNotify;
    ReplyEvent<com::tamber::sdk::message::SCUpdateRank> OnUpdateRank;
    ReplyEvent<com::tamber::sdk::message::SCUserInfo> OnUserInfo;

    // TamberSdk's start-up step: the app id and version code of the live instance. Throws
    // std::runtime_error(kVersionMessage) when the app's version is not "1.N".
    static void Init();
    static std::int32_t GetAppVersion();
    static std::int32_t GetAppVersion(const std::string& version, std::int32_t abTestId);

    // The span owns nothing, so the caller's array must stay alive at least until the call
    // returns.
    void AddGameSession(std::span<const std::int32_t> actions);

    void Log(const std::string& eventName, const ParamList& parameters) override;
    void LogAdRevenue(const std::string& source, double revenue, const std::string& currencyCode,
                      const ParamList& otherParameters) override;
    void LogIAP(const std::string& productId, double revenue, const std::string& currencyCode,
                const std::string& receipt, const ParamList& otherParameters) override;

    // Passes the list as absent, not as empty. TamberSdkServer::UpdateUserInfo comes in through
    // this overload.
    void UpdateProperty(const ParamList& keyValues) { UpdateProperty(std::nullopt, keyValues); }
    void UpdateProperty(const Strings& properties, const ParamList& keyValues);
    // TamberSdkServer::GetTopRank asks for the top rows with from 0 and to set to the row count,
    // so 10 rows go out as 0 and 10.
    void GetLeaderBoard(std::int32_t leaderBoardId, std::int32_t from, std::int32_t to,
                        const Strings& properties);
    // Both counts may be 0: TamberSdkServer::GetMyRank asks that way, without neighbours.
    void GetMyRank(std::int32_t leaderBoardId, std::int32_t above, std::int32_t below,
                   const Strings& properties);
    void FetchRank(std::int32_t leaderBoardId, const std::optional<std::string>& userId);
    // Each score bound has its own inclusive flag, so a range can be closed at one end and open at
    // the other.
    void GetRangeBoard(std::int32_t leaderBoardId, double startScore, bool startScoreInclusive,
                       double endScore, bool endScoreInclusive, std::int32_t offset, std::int32_t count,
                       const Strings& properties);
    // An absent userId stands for the player's own record, which is how
    // TamberSdkServer::GetMyUserInfo asks.
    void GetUserInfo(const std::optional<std::string>& userId, const Strings& properties);

    // Reply handlers, wired by Register through socketHandlers().
    void OnInitSession(const com::tamber::sdk::message::SCInitSession& reply);
    void OnGameSession(const com::tamber::sdk::message::SCGameSession& reply);
    // Runs only with a record that was read successfully: SocketHandlerTable logs and drops a
    // reply that is missing or unreadable before it gets here.
    void ReceiveLeaderBoard(const com::tamber::sdk::message::SCLeaderBoard& reply);
    void ReceiveMyRank(const com::tamber::sdk::message::SCMyRank& reply);
    void ReceiveRankNotify(const com::tamber::sdk::message::SCRankNotify& reply);
    void ReceiveUpdateRank(const com::tamber::sdk::message::SCUpdateRank& reply);
    void ReceiveRangeBoard(const com::tamber::sdk::message::SCRangeBoard& reply);
    void ReceiveUserInfo(const com::tamber::sdk::message::SCUserInfo& reply);

    float sessionTime() const { return sessionTime_; }
    const std::optional<std::string>& sessionId() const { return sessionId_; }
    const std::vector<std::int32_t>& sessionActions() const { return sessionActions_; }
    std::vector<EventCache> listEventLogOffline;

protected:
    // SocketConnection has its own awake and start, which these overrides replace, so the base
    // steps run only where an override calls them.
    void awake() override;
    void start() override;
    void update() override;
    void onApplicationPause(bool paused) override;
    void onApplicationFocus(bool focused) override;

    // Announces the session once per connection; a reconnection's own connect event announces it.
    void OnServerConnect(const Json& args) override;
    // The base version is empty, so there are no inherited entries to chain to.
    void socketHandlers(SocketHandlerTable& table) override;

private:
    void SendInitSession();
    void SendGameSession();
    void joinFanOut();

    std::vector<std::int32_t> sessionActions_;
    float sessionTime_ = 0;
    // Absent until an id is assigned, so readers of sessionId() must allow for nullopt.
    std::optional<std::string> sessionId_;
};

}  // namespace Tamber
