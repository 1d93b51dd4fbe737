// AntiCheatPref, BasePref/RemotePref and DataBase over a real preference store in a temporary folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/io/Prefs.h"
#include "engine/log/Log.h"
#include "framework/AntiCheatPref.h"
#include "framework/DataBase.h"
#include "framework/EncryptUtils.h"
#include "framework/RemotePref.h"
#include "tests/engine/io/TempFolder.h"

using Tamber::Core::Pref::RemotePref;
using TamberCommon::AntiCheatPref;
using TamberCommon::EncryptUtils;
using Json = nlohmann::ordered_json;

namespace {

// A record whose Init() only counts its runs, so a test can tell a real load from a cached one.
// The counter is static and outlives every loaded record, so it has to be set back to 0 by hand
// before counting.
struct CountedRecord : Tamber::Core::Pref::BasePref<CountedRecord> {
    static constexpr Tamber::Core::Pref::Pref prefAttribute{"counted_record"};
    inline static int inits = 0;
    int value = 7;
    void Init() override { ++inits; }
    Json toJson() const { return {{"value", value}}; }
    void readJson(const Json& j) {
        // A missing key or a value of another type leaves the member initializer in place:
        // {"value":"x"} still gives 7, {"value":11} gives 11.
        if (j.contains("value") && j["value"].is_number_integer()) value = j["value"].get<int>();
    }
};

// Two fields of different types, each read on its own, so one bad field does not cost the other.
// The fixture does not reset initDatas; the expected count of 1 relies on the first Init() in the
// process being the one below.
struct PlayerData : TamberCommon::DataBase<PlayerData> {
    static constexpr TamberCommon::DataAttribute dataAttribute{"player_data"};
    inline static int initDatas = 0;
    std::string name = "nobody";
    int level = 1;
    void InitData() override { ++initDatas; }
    Json toJson() const { return {{"name", name}, {"level", level}}; }
    void readJson(const Json& j) {
        if (j.contains("name") && j["name"].is_string()) name = j["name"].get<std::string>();
        if (j.contains("level") && j["level"].is_number_integer()) level = j["level"].get<int>();
    }
};

// Has no dataAttribute on purpose: it drives the path where DataBase finds no name to store the
// record under.
struct Unmarked : TamberCommon::DataBase<Unmarked> {
    int n = 0;
    Json toJson() const { return {{"n", n}}; }
    void readJson(const Json& j) { n = j.value("n", 0); }
};

// Gives each test an empty data folder, a running engine and a copy of every log line. Tests
// restart the engine on the same folder to check what really reached the disk.
class EncryptedPrefTest : public ::testing::Test {
protected:
    void SetUp() override {
        startEngine();
        // The sink lambda captures nothing, so the fixture travels through the void* argument and
        // is cast back inside.
        engine::Log::setSink(
            [](engine::LogLevel, std::string_view line, void* self) {
                static_cast<EncryptedPrefTest*>(self)->lines.emplace_back(line);
            },
            this);
        // Drops records left loaded by an earlier test, so the first Instance() call reads this
        // test's store.
        RemotePref::Unload();
        CountedRecord::Unload();
        CountedRecord::inits = 0;
    }
    void TearDown() override {
        // Must come before the members are destroyed: lines goes first, then engine_, and a
        // message logged while the engine shuts down would otherwise be added to a dead vector.
        engine::Log::setSink(nullptr, nullptr);
        RemotePref::Unload();
    }
    // A new engine on the same data folder: what the next run of the app sees.
    void startEngine() {
        // The old engine is destroyed first. Assigning the new one directly would build it while
        // the old one was still alive on the same folder.
        engine_.reset();
        engine_ = std::make_unique<engine::Engine>();
        engine_->get<engine::ApplicationInfo>().setPersistentDataPath(data.path());
    }
    bool logged(const std::string& part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    // Declared before engine_, so it is destroyed after it and the folder outlasts the engine that
    // uses it.
    testing_support::TempFolder data;
    std::unique_ptr<engine::Engine> engine_;
    std::vector<std::string> lines;
};

}  // namespace

TEST_F(EncryptedPrefTest, AntiCheatStringsAreEncryptedUnderThePrefixAndEmptyMeansDefault) {
    EXPECT_EQ(AntiCheatPref::GetString("never", "def"), "def");
    EXPECT_EQ(AntiCheatPref::GetString("never", std::nullopt), std::nullopt);

    AntiCheatPref::SetString("empty", "");
    EXPECT_TRUE(engine::Prefs::hasKey("anticheat_empty"));
    EXPECT_EQ(engine::Prefs::getString("anticheat_empty", "x"), "");  // stored as is, not encrypted
    EXPECT_EQ(AntiCheatPref::GetString("empty", "def"), "def");

    AntiCheatPref::SetInt("score", 42);
    // Compares the exact stored text. A round trip alone would still pass after a change of cipher
    // or encoding, although values already stored could no longer be read.
    EXPECT_EQ(engine::Prefs::getString("anticheat_score"), "1E0whEhwRUA=");
    EXPECT_EQ(AntiCheatPref::GetInt("score", 0), 42);
    EXPECT_EQ(AntiCheatPref::GetString("score", ""), "42");
    AntiCheatPref::SetFloat("ratio", 0.1f);
    // The float is written in its short form, "0.1" and not "0.100000001", yet reads back as
    // exactly the same float.
    EXPECT_EQ(AntiCheatPref::GetString("ratio", ""), "0.1");
    EXPECT_EQ(AntiCheatPref::GetFloat("ratio", 0), 0.1f);
    EXPECT_EQ(AntiCheatPref::GetInt("missing", -3), -3);
    EXPECT_EQ(AntiCheatPref::GetFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(AntiCheatPref::Encrypt(""), "");
    // Empty text does not round trip: it encrypts to itself but decrypts to no value, which fits
    // GetString giving the default for a stored "".
    EXPECT_EQ(AntiCheatPref::Decrypt(""), std::nullopt);
}

TEST_F(EncryptedPrefTest, UnreadableAntiCheatValuesGiveTheDefaultAndStayStored) {
    const struct {
        const char* raw;
        const char* why;
    } cases[] = {{"not base64!", "cannot decrypt"},
                 {"QpxD=y89njY=", "cannot decrypt"},               // misplaced '='
                 {"hj9B5/smN60vva81BP0LTA==", "cannot decrypt"},   // other pass phrase: bad padding
                 {"ynSphcckpLu/NO1hTcZepA==", "not an integer"}};  // decrypts to "remote_pref"
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        // Cleared for each case, so the message found below comes from this value and not from the
        // one before.
        lines.clear();
        // Written through Prefs with the prefix spelled out, to get past the encryption that
        // SetString would apply.
        engine::Prefs::setString("anticheat_bad", c.raw);
        EXPECT_EQ(AntiCheatPref::GetInt("bad", 5), 5);
        EXPECT_TRUE(logged(c.why));
        EXPECT_EQ(engine::Prefs::getString("anticheat_bad"), c.raw);  // nothing repaired or deleted
    }
    // Decrypts without trouble but is no number, so the float getter falls back at the parsing
    // step.
    engine::Prefs::setString("anticheat_word", AntiCheatPref::Encrypt("abc"));
    EXPECT_EQ(AntiCheatPref::GetFloat("word", 1.5f), 1.5f);
}

TEST_F(EncryptedPrefTest, RemotePrefStartsEmptyAndRoundTripsThroughAFreshStart) {
    RemotePref& fresh = RemotePref::Instance();
    EXPECT_EQ(fresh.AccessToken, std::nullopt);
    EXPECT_EQ(fresh.LaunchCount, 0);
    EXPECT_EQ(fresh.RemoteConfigId, 0);
    EXPECT_EQ(fresh.UserInfo, std::nullopt);
    EXPECT_EQ(&RemotePref::Instance(), &fresh);  // loaded once

    fresh.AccessToken = "tok-123";
    fresh.LaunchCount = 3;
    // The keys "b" and "a" are out of alphabetical order on purpose: ordered_json keeps them as
    // written, where plain nlohmann::json would sort them.
    fresh.UserInfo = Json::parse(R"({"id":"u1","rank":4,"country":"NZ","properties":{"b":"1","a":"2"}})");
    fresh.RemoteConfigId = 9;
    RemotePref::Save();

    const std::string key = *RemotePref::prefName();
    // The key is itself encrypted and carries no "anticheat_" prefix, unlike the entries
    // AntiCheatPref writes.
    EXPECT_EQ(key, "hj9B5/smN60vva81BP0LTA==");  // EncryptUtils::Encrypt("remote_pref")
    EXPECT_EQ(EncryptUtils::Decrypt(engine::Prefs::getString(key)),
              R"({"AccessToken":"tok-123","LaunchCount":3,"UserInfo":{"id":"u1","rank":4,"country":"NZ",)"
              R"("properties":{"b":"1","a":"2"}},"RemoteConfigId":9})");

    startEngine();  // Save flushed the store, so the next run reads it from disk
    // The record is fetched anew from here on; the reference fresh belonged to the engine just
    // destroyed and must not be used again.
    RemotePref::Unload();
    const RemotePref& again = RemotePref::Instance();
    EXPECT_EQ(again.AccessToken, "tok-123");
    EXPECT_EQ(again.LaunchCount, 3);
    EXPECT_EQ(again.RemoteConfigId, 9);
    ASSERT_TRUE(again.UserInfo);
    EXPECT_EQ((*again.UserInfo)["properties"].dump(), R"({"b":"1","a":"2"})");
}

// A record is its engine's: a change not saved stays with it, and an engine inside it (a tool, a test)
// reads its own store, not the outer engine's record.
TEST_F(EncryptedPrefTest, EachEngineLoadsItsOwnRecord) {
    CountedRecord::Instance().value = 40;  // not saved
    {
        // While it lives, inner is the engine that Instance() looks at. Its own folder is empty,
        // so the record starts at 7, and the 41 set below goes away with it, leaving the outer 40
        // untouched.
        engine::Engine inner;
        inner.get<engine::ApplicationInfo>().setPersistentDataPath(data.path() + "/inner");
        EXPECT_EQ(CountedRecord::Instance().value, 7);
        CountedRecord::Instance().value = 41;
    }
    EXPECT_EQ(CountedRecord::Instance().value, 40);
    startEngine();
    EXPECT_EQ(CountedRecord::Instance().value, 7) << "the next run starts from what was saved";
}

TEST_F(EncryptedPrefTest, UnreadableOrMistypedRecordsLoadDefaultsAndInitRunsOnce) {
    const std::string key = *CountedRecord::prefName();
    // Each case gets further than the last: text that is not encrypted, JSON that is not an
    // object, a value of the wrong type, an object without the key, and finally a readable record.
    const struct {
        std::string raw;
        int value;
    } cases[] = {{"garbage", 7},
                 {EncryptUtils::Encrypt("[1,2]"), 7},
                 {EncryptUtils::Encrypt("{\"value\":\"x\"}"), 7},
                 {EncryptUtils::Encrypt("{\"other\":1}"), 7},
                 {EncryptUtils::Encrypt("{\"value\":11}"), 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        // Without this, Instance() would return the record of the previous case and never look at
        // the new text.
        CountedRecord::Unload();
        CountedRecord::inits = 0;
        engine::Prefs::setString(key, c.raw);
        EXPECT_EQ(CountedRecord::Instance().value, c.value);
        // The second call must find the loaded record. Init() has run once by then, even where the
        // stored text was unusable.
        CountedRecord::Instance();
        EXPECT_EQ(CountedRecord::inits, 1);
    }
    engine::Prefs::setString(
        *RemotePref::prefName(),
        EncryptUtils::Encrypt(R"({"AccessToken":5,"LaunchCount":"2","UserInfo":[],"RemoteConfigId":4})"));
    // First access in this test, so it reads the text just stored. Fields are judged one by one:
    // three have the wrong type and keep their defaults, while RemoteConfigId still loads as 4.
    const RemotePref& r = RemotePref::Instance();
    EXPECT_EQ(r.AccessToken, std::nullopt);
    EXPECT_EQ(r.LaunchCount, 0);
    EXPECT_EQ(r.UserInfo, std::nullopt);
    EXPECT_EQ(r.RemoteConfigId, 4);
}

TEST_F(EncryptedPrefTest, DataBaseRecordsGoThroughAntiCheatPref) {
    PlayerData::Init();
    ASSERT_TRUE(PlayerData::INSTANCE);
    EXPECT_EQ(PlayerData::INSTANCE->name, "nobody");
    EXPECT_EQ(PlayerData::initDatas, 1);
    PlayerData::INSTANCE->name = "ana";
    PlayerData::INSTANCE->level = 4;
    PlayerData::Save();
    EXPECT_EQ(AntiCheatPref::GetString("player_data", ""), R"({"name":"ana","level":4})");
    // Drops the copy in memory, so "ana" and 4 can only come from the store.
    PlayerData::INSTANCE.reset();
    PlayerData::Init();
    ASSERT_TRUE(PlayerData::INSTANCE);
    EXPECT_EQ(PlayerData::INSTANCE->name, "ana");
    EXPECT_EQ(PlayerData::INSTANCE->level, 4);

    AntiCheatPref::SetString("player_data", "null");
    // Init() reads the store again even though INSTANCE is still set. The stored JSON null
    // replaces the record with no record at all.
    PlayerData::Init();
    EXPECT_FALSE(PlayerData::INSTANCE);
    PlayerData::Save();  // nothing to save
    EXPECT_EQ(AntiCheatPref::GetString("player_data", ""), "null");

    Unmarked::Init();  // no attribute: stored under the bare prefix, after a log line
    EXPECT_TRUE(logged("Cannot find atrtribute: ") && logged("Unmarked"));
    Unmarked::INSTANCE->n = 3;
    Unmarked::Save();
    // With no name the key is just the prefix, which is why an empty name finds the record here.
    EXPECT_EQ(AntiCheatPref::GetString("", ""), R"({"n":3})");
    EXPECT_TRUE(engine::Prefs::hasKey("anticheat_"));
}
