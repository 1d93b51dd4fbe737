#pragma once
// The SDK facade's leaderboard and profile operations (TamberSdk forwards its operations of the
// same names here). A callback hears the reply to its own request: it waits for the next reply of
// its kind, in request order, and is then dropped. Before start-up, or with no session server
// logger, the callback is called at once with no record (nullptr).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/ParamList.h"
#include "sdk/server/SCLeaderBoard.h"
#include "sdk/server/SCMyRank.h"
#include "sdk/server/SCUserInfo.h"

namespace Tamber {

class TamberSdkServer {
public:
    using Keys = std::optional<std::vector<std::string>>;
    using UserInfoCallback = std::function<void(const com::tamber::sdk::message::SCUserInfo*)>;
    using LeaderBoardCallback = std::function<void(const com::tamber::sdk::message::SCLeaderBoard*)>;
    using MyRankCallback = std::function<void(const com::tamber::sdk::message::SCMyRank*)>;

    static void UpdateUserInfo(const ParamList& keyValues);
    static void GetMyUserInfo(const Keys& keys, UserInfoCallback actionGetUserInfo);
    static void GetUserInfo(const std::optional<std::string>& userId, const Keys& keys,
                            UserInfoCallback actionGetUserInfo);
    static void GetTopRank(std::int32_t boardId, std::int32_t numRow, const Keys& key,
                           LeaderBoardCallback actionGetLeaderBoard);
    static void GetNearbyMyRank(std::int32_t boardId, std::int32_t numAbove, std::int32_t numBelow,
                                const Keys& key, MyRankCallback actionGetMyRank);
    static void GetMyRank(std::int32_t boardId, const Keys& key, MyRankCallback actionGetMyRank);
};

}  // namespace Tamber
