/*
 * Keeps the spelling of each event name in one place, for message records to use in their eventIO
 * constants.
 */
#pragma once
// The event names of the session server protocol.
namespace com::tamber::sdk::message {

struct Events {
    // The text is what the server knows the event by, so a constant can be renamed freely but its
    // value cannot.
    static constexpr const char* INIT_SESSION = "init_session";
    static constexpr const char* LOG = "log";
    static constexpr const char* GAME_SESSION = "game_session";
    static constexpr const char* UPDATE_PROPERTY = "update_property";
    static constexpr const char* LEADER_BOARD = "leader_board";
    static constexpr const char* MY_RANK = "my_rank";
    static constexpr const char* FETCH_RANK = "fetch_rank";
    static constexpr const char* RANK_NOTIFY = "rank_notify";
    static constexpr const char* UPDATE_RANK = "update_rank";
    static constexpr const char* RANGE_BOARD = "range_board";
    static constexpr const char* USER_INFO = "user_info";
};

}  // namespace com::tamber::sdk::message
