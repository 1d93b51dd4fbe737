/*
 * Keeps logged events in a list and answers start-up calls from fields a test sets. Completion
 * callbacks go through run, which calls them or queues them for runHeld. fetchAndActivate copies
 * remote into active, and the typed reads look only at active, so a value in remote is not seen
 * until that callback has run.
 */
#include "platform/analytics/FakeAnalyticsService.h"

#include <stdexcept>

namespace platform {

void FakeAnalyticsService::record(Event e) {
    std::lock_guard lock(mutex_);
    events_.push_back(std::move(e));
}

void FakeAnalyticsService::run(std::function<void()> fn) {
    if (holdCallbacks)
        held_.push_back(std::move(fn));
    else
        fn();
}

void FakeAnalyticsService::runHeld() {
    while (!held_.empty()) {
        // The batch is moved out first because a callback may start another step that queues a new
        // one; the outer loop then runs those too, until none are left.
        auto batch = std::move(held_);
        held_.clear();
        for (auto& fn : batch) fn();
    }
}

void FakeAnalyticsService::checkAndFixDependencies(std::function<void(DependencyStatus)> done) {
    // Thrown to the caller directly, so done is neither called nor queued.
    if (throwOnCheck) throw std::runtime_error("dependency check could not start");
    // status is read when the callback runs, so a test holding callbacks can still change it
    // before runHeld.
    run([this, done = std::move(done)] { done(status); });
}

void FakeAnalyticsService::setConfigSettings(const RemoteConfigSettings& s, std::function<void()> done) {
    settings = s;
    run(std::move(done));
}

void FakeAnalyticsService::fetchAndActivate(std::function<void(bool)> done) {
    run([this, done = std::move(done)] {
        // A failed fetch leaves the values activated earlier in place.
        if (remote) active = remote;
        done(remote.has_value());
    });
}

std::optional<std::vector<std::string>> FakeAnalyticsService::activeKeys() const {
    if (!active) return std::nullopt;
    std::vector<std::string> keys;
    for (const auto& [k, v] : *active) keys.push_back(k);
    return keys;
}

std::optional<std::string> FakeAnalyticsService::getString(const std::string& key) const {
    if (failReads) return std::nullopt;
    // A missing value reads as an empty string here, whereas the number and bool reads return
    // nullopt for it.
    if (!active) return std::string();
    auto it = active->find(key);
    return it == active->end() ? std::string() : it->second;
}

std::optional<std::int64_t> FakeAnalyticsService::getInt64(const std::string& key) const {
    if (failReads) return std::nullopt;
    if (!active || !active->count(key)) return std::nullopt;
    try {
        std::size_t used = 0;
        const std::string& t = active->at(key);
        long long v = std::stoll(t, &used);
        // The whole text must be a number: "12abc" parses as 12 with 2 of 5 characters used, so it
        // is refused. Text with no number, or one out of range, throws and also ends as nullopt.
        if (used != t.size()) return std::nullopt;
        return v;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<bool> FakeAnalyticsService::getBool(const std::string& key) const {
    if (failReads) return std::nullopt;
    if (!active || !active->count(key)) return std::nullopt;
    const std::string& t = active->at(key);
    if (t == "true" || t == "1") return true;
    if (t == "false" || t == "0") return false;
    return std::nullopt;
}

std::optional<double> FakeAnalyticsService::getDouble(const std::string& key) const {
    if (failReads) return std::nullopt;
    if (!active || !active->count(key)) return std::nullopt;
    try {
        std::size_t used = 0;
        const std::string& t = active->at(key);
        double v = std::stod(t, &used);
        if (used != t.size()) return std::nullopt;
        return v;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::vector<FakeAnalyticsService::Event> FakeAnalyticsService::events() const {
    // The list is copied under the lock, so callers can walk it while other threads go on
    // recording.
    std::lock_guard lock(mutex_);
    return events_;
}

std::vector<std::string> FakeAnalyticsService::eventNames() const {
    std::vector<std::string> out;
    for (const Event& e : events()) out.push_back(e.name);
    return out;
}

}  // namespace platform
