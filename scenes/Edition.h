#pragma once
// The game's two editions, told apart by deployment alone. The desktop edition reads the deployment
// resource that switches advertising off (free ads) and runs the mediation SDK with no ad network behind
// it; the phone edition reads the phone deployment and shows the local network's house ads.
#include <optional>
#include <string_view>

namespace hueworks {

enum class Edition { Desktop, Phone };

struct EditionDeployment {
    const char* name;            // as the command line and the driver's dump spell it
    const char* configResource;  // the packaged deployment resource the SDK reads at start-up
    bool adNetwork;              // an ad network behind the mediation SDK
};

const EditionDeployment& deploymentOf(Edition edition);
// "desktop" or "phone"; nothing for any other word.
std::optional<Edition> parseEdition(std::string_view name);

}  // namespace hueworks
