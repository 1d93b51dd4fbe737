#include "menu/settings/VersionChecker.h"

#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/log/Log.h"
#include "sdk/TamberConfig.h"

namespace hueworks {

void VersionChecker::cancelBtn() {
    gameObject()->setActive(false);
}

void VersionChecker::updateBtn() {
    const std::string& url = Tamber::TamberConfig::CONFIG().storeUrl;
    // Without a page to go to, quitting would only look like a crash: the popup stays.
    if (url.empty() || !engine::Application::openURL(url)) {
        engine::Log::error("VersionChecker: the store page '{}' could not be opened; the app keeps running",
                           url);
        return;
    }
    engine::Application::quit();
}

}  // namespace hueworks
