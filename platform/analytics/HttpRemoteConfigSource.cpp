/*
 * Downloads a remote-config document and hands its body to parseRemoteValues. Each fetch has its
 * own curl handle and its own Transfer, which libcurl passes back to onData and onProgress while
 * curl_easy_perform blocks, so the body needs no lock. Only cancelled_ is meant to be touched from
 * another thread, and nothing here resets it: once cancel() has run, later fetches are told to
 * give up too.
 */
#include "platform/analytics/HttpRemoteConfigSource.h"

#include <curl/curl.h>

#include <mutex>

#include "engine/log/Log.h"
#include "platform/analytics/RemoteValuesJson.h"

namespace platform {

namespace {

// 1,048,576 bytes; a body of exactly that size is still accepted, one byte more is not.
constexpr std::size_t kMaxBytes = 1 << 20;

struct Transfer {
    std::string body;
    bool tooLarge = false;
    const std::atomic<bool>* cancelled = nullptr;
};

// A body may arrive in several pieces without a terminating null, hence the append by length.
// Returning anything but n makes curl_easy_perform fail, and tooLarge lets fetch add the reason to
// its log line.
std::size_t onData(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::size_t n = size * count;
    if (t->body.size() + n > kMaxBytes) {
        t->tooLarge = true;
        return 0;  // stops the transfer
    }
    t->body.append(data, n);
    return n;
}

// A non-zero result makes libcurl abort the transfer, so a cancelled fetch ends through the
// ordinary error path.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->cancelled->load() ? 1 : 0;
}

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpRemoteConfigSource::HttpRemoteConfigSource(std::string url) : url_(std::move(url)) {}

bool HttpRemoteConfigSource::isHttpUrl(const std::string& text) {
    return text.rfind("http://", 0) == 0 || text.rfind("https://", 0) == 0;
}

std::optional<RemoteValues> HttpRemoteConfigSource::fetch(long timeoutMs) {
    initCurlOnce();
    CURL* curl = curl_easy_init();
    if (!curl) {
        engine::Log::warning("remote config: cannot start an HTTP request for {}", url_);
        return std::nullopt;
    }
    Transfer transfer;
    transfer.cancelled = &cancelled_;
    curl_easy_setopt(curl, CURLOPT_URL, url_.c_str());
    // Only web addresses, also after redirects: the address comes from the command line.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    // Keeps libcurl from using signals for its time-outs, which matters because fetch runs on a
    // worker thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Progress callbacks are off by default; without this line onProgress would not run and
    // cancel() would have no effect on a transfer.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    CURLcode rc = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    if (rc != CURLE_OK) {
        engine::Log::warning("remote config: fetching {} failed: {}{}", url_, curl_easy_strerror(rc),
                             transfer.tooLarge ? " (document too large)" : "");
        return std::nullopt;
    }
    // A 404 or 500 answer still counts as CURLE_OK, so the status needs a test of its own before
    // the body is parsed.
    if (status != 200) {
        engine::Log::warning("remote config: {} answered HTTP {}; keeping the current values", url_, status);
        return std::nullopt;
    }
    return parseRemoteValues(transfer.body, url_);
}

}  // namespace platform
