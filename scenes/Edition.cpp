/*
 * Keeps one constant record per edition and finds the record by edition, or the edition by its
 * exact, case-sensitive name.
 */
#include "scenes/Edition.h"

namespace hueworks {

namespace {

constexpr EditionDeployment kDesktop{"desktop", "TamberSdk/desktop/tamber-service", false};
constexpr EditionDeployment kPhone{"phone", "TamberSdk/tamber-service", true};

}  // namespace

const EditionDeployment& deploymentOf(Edition edition) {
    // The reference stays valid throughout, since both records have static storage.
    return edition == Edition::Phone ? kPhone : kDesktop;
}

std::optional<Edition> parseEdition(std::string_view name) {
    if (name == kDesktop.name) return Edition::Desktop;
    if (name == kPhone.name) return Edition::Phone;
    return std::nullopt;
}

}  // namespace hueworks
