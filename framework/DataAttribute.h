#pragma once
// The AntiCheatPref key of a DataBase record: a record class declares
//   static constexpr TamberCommon::DataAttribute dataAttribute{"player_data"};
namespace TamberCommon {

struct DataAttribute {
    const char* pref;
};

}  // namespace TamberCommon
