/*
 * Checks how TamberConfig turns lines of key=value text into fields. The parser starts from the
 * defaults and changes a field for each line it accepts. Some odd lines are passed over, while a
 * repeated key or a bad value ends the reading, with the lines before it still in force. The last
 * two tests go through RuntimeInit and look at the shared CONFIG().
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "sdk/TamberConfig.h"
#include "tests/sdk/SdkTestSupport.h"

namespace {

using Tamber::TamberConfig;

// The check receives the defaults as well, so a case can show that a field was left untouched
// without naming its value.
struct ParseCase {
    const char* label;
    const char* text;
    std::function<void(const TamberConfig&, const TamberConfig&)> check;  // (parsed, defaults)
    bool logsError = false;
};

TEST(TamberConfigTest, ParsesResourceLinesAsStartUpDoes) {
    const ParseCase cases[] = {
        {"blanks around = and CRLF are trimmed", "freeAds = true\r\n",
         [](auto& c, auto&) { EXPECT_TRUE(c.freeAds); }},
        {"value holding == is skipped", "attributionAppToken=abc==\nmediationRewarded=00ff00ff00ff00ff\n",
         [](auto& c, auto& d) {
             // The line is dropped as a whole, not cut at the first "=", and reading goes on with
             // the next one.
             EXPECT_EQ(c.attributionAppToken, d.attributionAppToken);
             EXPECT_EQ(c.mediationRewarded, "00ff00ff00ff00ff");
         }},
        {"line without = and unknown key change nothing", "just words\nnoSuchField=5\n",
         [](auto& c, auto& d) { EXPECT_EQ(c.toJson(), d.toJson()); }},
        {"repeated key stops reading there",
         "tamberAppId=7\nfreeAds=true\ntamberAppId=9\nmediationAppOpen=\n",
         [](auto& c, auto& d) {
             // The first 7 stays and the 9 is refused. The last line would have emptied
             // mediationAppOpen, so its default value proves that reading stopped before it.
             EXPECT_EQ(c.tamberAppId, 7);
             EXPECT_TRUE(c.freeAds);
             EXPECT_EQ(c.mediationAppOpen, d.mediationAppOpen);
         },
         true},
        {"repeated unknown key stops reading too", "x=1\nx=2\nfreeAds=true\n",
         [](auto& c, auto&) { EXPECT_FALSE(c.freeAds); }, true},
        {"bad integer stops reading there", "freeAds=true\ntamberAppId=twelve\nmediationAppOpen=\n",
         [](auto& c, auto& d) {
             // The line before the bad number has already taken effect and is not undone.
             EXPECT_TRUE(c.freeAds);
             EXPECT_EQ(c.tamberAppId, d.tamberAppId);
             EXPECT_EQ(c.mediationAppOpen, d.mediationAppOpen);
         },
         true},
        {"bad switch stops reading", "freeAds=yes\ntamberAppId=3\n",
         [](auto& c, auto& d) {
             // "yes" is not accepted as a switch, so freeAds keeps its default and the 3 on the
             // next line is never read.
             EXPECT_FALSE(c.freeAds);
             EXPECT_EQ(c.tamberAppId, d.tamberAppId);
         },
         true},
        {"empty value empties a string field", "mediationAppOpen=\nmediationBannerTop= 0123456789abcdef \n",
         [](auto& c, auto&) {
             // Nothing after the "=" is a valid value for a string field and replaces the default,
             // unlike a missing line.
             EXPECT_EQ(c.mediationAppOpen, "");
             EXPECT_EQ(c.mediationBannerTop, "0123456789abcdef");
         }},
    };
    const TamberConfig defaults = TamberConfig::defaults();
    for (const ParseCase& tc : cases) {
        SCOPED_TRACE(tc.label);
        // A new capture for each case keeps the error line of one from counting for the next.
        sdk_test::LogCapture log;
        TamberConfig parsed = TamberConfig::parse(tc.text);
        tc.check(parsed, defaults);
        // Tested in both directions: a case that only skips lines must not report a stop.
        EXPECT_EQ(log.contains("reading stops here"), tc.logsError);
    }
}

TEST(TamberConfigTest, DefaultsHaveNoFreeAdsAndNoTopBanner) {
    engine::Engine engine;
    // No text at all and, further down, an empty text must both end in the plain defaults.
    Tamber::TamberConfig::RuntimeInit(std::nullopt);
    EXPECT_FALSE(TamberConfig::CONFIG().freeAds);
    EXPECT_EQ(TamberConfig::CONFIG().mediationBannerTop, "");
    Tamber::TamberConfig::RuntimeInit(std::string());
    EXPECT_EQ(TamberConfig::CONFIG().toJson(), TamberConfig::defaults().toJson());
}

// The packaged resource must start every service: all ids, keys and tokens in their forms.
TEST(TamberConfigTest, PackagedResourceHoldsWellFormedValues) {
    engine::Engine engine;
    // Called without an argument, it loads the packaged resource by itself.
    Tamber::TamberConfig::RuntimeInit();
    const TamberConfig& c = TamberConfig::CONFIG();
    // An empty string passes this test as well, so each use needs the length check beside it.
    auto all = [](const std::string& s, const char* chars) {
        return s.find_first_not_of(chars) == std::string::npos;
    };
    const char* hex = "0123456789abcdef";
    const char* lowerAlnum = "abcdefghijklmnopqrstuvwxyz0123456789";
    EXPECT_GT(c.tamberAppId, 0);
    EXPECT_EQ(c.mediationSdkKey.size(), 86u);
    // The allowed set is the URL-safe base64 alphabet without padding: letters, digits, "-" and
    // "_".
    EXPECT_TRUE(all(c.mediationSdkKey, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"));
    // The top banner id is not in this list, since it is empty by default and would fail the
    // length check.
    for (const std::string* id :
         {&c.mediationBannerBottom, &c.mediationInterstitial, &c.mediationRewarded, &c.mediationAppOpen}) {
        EXPECT_EQ(id->size(), 16u);
        EXPECT_TRUE(all(*id, hex));
    }
    EXPECT_EQ(c.attributionAppToken.size(), 12u);
    EXPECT_TRUE(all(c.attributionAppToken, lowerAlnum));
    for (const std::string* t : {&c.attributionEventShowInterstitial, &c.attributionEventShowRewarded,
                                 &c.attributionEventCompleteRewarded, &c.attributionEventTokenIAP}) {
        EXPECT_EQ(t->size(), 6u);
        EXPECT_TRUE(all(*t, lowerAlnum));
    }
}

}  // namespace
