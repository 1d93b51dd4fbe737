/*
 * SdkTest builds on the engine fixture and puts fake analytics and attribution services into
 * SdkState before a test body runs, with a clock that reads a plain member. The other helpers
 * stand alone: LogCapture and TempDir work for as long as the object lives, and RecordingLogger
 * keeps its calls in order.
 */
#pragma once
// Shared pieces of the SDK tests: an engine with fake services installed, captured log lines,
// a pinned wall clock and a temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "platform/analytics/FakeAnalyticsService.h"
#include "platform/attribution/FakeAttributionService.h"
#include "sdk/AppUtils.h"
#include "sdk/ILogger.h"
#include "sdk/SdkState.h"
#include "tests/support/EngineFixture.h"

namespace sdk_test {

// The sink holds the address of this object, so it must stay where it was built. Its end clears
// the sink without restoring an earlier one, so two captures should not overlap.
class LogCapture {
public:
    LogCapture() { engine::Log::setSink(&LogCapture::sink, this); }
    ~LogCapture() { engine::Log::setSink(nullptr, nullptr); }
    bool contains(const std::string& part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    static void sink(engine::LogLevel, std::string_view line, void* user) {
        static_cast<LogCapture*>(user)->lines.emplace_back(line);
    }
};

class TempDir {
public:
    TempDir() {
        std::random_device rd;
        path = std::filesystem::temp_directory_path() / ("hueworks-sdk-" + std::to_string(rd()));
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        // With an error code remove_all reports a failure instead of throwing, and an exception
        // leaving a destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

// Remembers every call it receives, for checking the fan-out.
struct RecordingLogger : Tamber::ILogger {
    // Holds the method's name, its first string and the parameters; the amounts and other strings
    // are not kept.
    struct Call {
        std::string what, name;
        Tamber::ParamList params;
    };
    void Log(const std::string& n, const Tamber::ParamList& p) override { calls.push_back({"Log", n, p}); }
    void LogAdRevenue(const std::string& s, double, const std::string&, const Tamber::ParamList& p) override {
        calls.push_back({"LogAdRevenue", s, p});
    }
    void LogIAP(const std::string& id, double, const std::string&, const std::string&,
                const Tamber::ParamList& p) override {
        calls.push_back({"LogIAP", id, p});
    }
    std::vector<Call> calls;
};

class SdkTest : public testing_support::EngineTest {
protected:
    SdkTest() {
        // The clock reads nowMs at each call, so a test moves time by changing it. The destructor
        // must take the clock away again, as the lambda points into this fixture.
        Tamber::AppUtils::setClockForTests([this] { return nowMs; });
        state().analytics = analytics;
        state().attribution = attribution;
    }
    ~SdkTest() override { Tamber::AppUtils::setClockForTests(nullptr); }
    Tamber::SdkState& state() { return engine.get<Tamber::SdkState>(); }

    std::int64_t nowMs = 1'700'000'000'123;
    std::shared_ptr<platform::FakeAnalyticsService> analytics =
        std::make_shared<platform::FakeAnalyticsService>();
    std::shared_ptr<platform::FakeAttributionService> attribution =
        std::make_shared<platform::FakeAttributionService>();
};

}  // namespace sdk_test
