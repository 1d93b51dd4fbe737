/*
 * Turns the facade's static calls into requests on the live ServerLogger. A query first gets the
 * logger from readyLogger, then adds its callback to the matching reply event, and only then
 * sends. The two "my" queries are short forms that fill in arguments and call the fuller ones.
 */
#include "sdk/server/TamberSdkServer.h"

#include "engine/log/Log.h"
#include "sdk/TamberSdk.h"
#include "sdk/server/ServerLogger.h"

namespace Tamber {

namespace msg = com::tamber::sdk::message;

namespace {

// The live logger when a request may be made; otherwise the callback hears "no record" now.
template <typename Callback>
ServerLogger* readyLogger(const char* operation, const Callback& callback) {
    // Fetched before the start-up test, but used only when both conditions hold.
    ServerLogger* logger = ServerLogger::Instance.get();
    if (TamberSdk::isInitialized() && logger) return logger;
    engine::Log::warning("TamberSdk: {} before start-up or without the server logger; no reply", operation);
    // Calling an empty std::function throws, so a caller that passed no callback is skipped.
    if (callback) callback(nullptr);
    return nullptr;
}

// The callback gets a pointer to the reply being delivered, so it should copy what it needs later.
template <typename R, typename Callback>
void listenOnce(ReplyEvent<R>& event, Callback callback) {
    if (callback) event.AddOnce([callback = std::move(callback)](const R& reply) { callback(&reply); });
}

}  // namespace

// There is no callback to tell, so without a ready logger the update is dropped silently.
void TamberSdkServer::UpdateUserInfo(const ParamList& keyValues) {
    if (ServerLogger* logger = ServerLogger::Instance.get(); TamberSdk::isInitialized() && logger)
        logger->UpdateProperty(keyValues);
}

void TamberSdkServer::GetMyUserInfo(const Keys& keys, UserInfoCallback actionGetUserInfo) {
    GetUserInfo(std::nullopt, keys, std::move(actionGetUserInfo));
}

void TamberSdkServer::GetUserInfo(const std::optional<std::string>& userId, const Keys& keys,
                                  UserInfoCallback actionGetUserInfo) {
    ServerLogger* logger = readyLogger("GetUserInfo", actionGetUserInfo);
    if (!logger) return;
    // Listening comes before sending so that the reply cannot arrive unheard. The move must also
    // stay after readyLogger, which may still need the callback.
    listenOnce(logger->OnUserInfo, std::move(actionGetUserInfo));
    logger->GetUserInfo(userId, keys);
}

void TamberSdkServer::GetTopRank(std::int32_t boardId, std::int32_t numRow, const Keys& key,
                                 LeaderBoardCallback actionGetLeaderBoard) {
    ServerLogger* logger = readyLogger("GetTopRank", actionGetLeaderBoard);
    if (!logger) return;
    listenOnce(logger->OnLeaderBoard, std::move(actionGetLeaderBoard));
    logger->GetLeaderBoard(boardId, 0, numRow, key);
}

void TamberSdkServer::GetNearbyMyRank(std::int32_t boardId, std::int32_t numAbove, std::int32_t numBelow,
                                      const Keys& key, MyRankCallback actionGetMyRank) {
    ServerLogger* logger = readyLogger("GetNearbyMyRank", actionGetMyRank);
    if (!logger) return;
    listenOnce(logger->OnMyRank, std::move(actionGetMyRank));
    logger->GetMyRank(boardId, numAbove, numBelow, key);
}

void TamberSdkServer::GetMyRank(std::int32_t boardId, const Keys& key, MyRankCallback actionGetMyRank) {
    // Zero rows above and zero below leave just the player's own position.
    GetNearbyMyRank(boardId, 0, 0, key, std::move(actionGetMyRank));
}

}  // namespace Tamber
