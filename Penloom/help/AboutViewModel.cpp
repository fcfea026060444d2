#include "Penloom/help/AboutViewModel.h"

#include "Penloom/foundation/BundleInfo.h"
#include "Penloom/foundation/Localization.h"

#include <ctime>

namespace penloom {

AboutViewModel AboutViewModel::current() {
    const BundleInfo bundle = BundleInfo::main();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The field tm_year counts from 1900, so 125 gives 2025. The company name is not set here and
    // keeps its default.
    return {.appName = bundle.displayName(),
            .appVersion = bundle.versionString(),
            .appBuildNumber = bundle.buildNumber().value_or(0),
            .copyrightYear = local.tm_year + 1900};
}

std::string AboutViewModel::versionText() const {
    // The %lld needs a 64-bit integer, which the build number is.
    return localizedFormat("About.Version.label%@%lld", appVersion, appBuildNumber);
}

std::string AboutViewModel::copyrightText() const {
    // Written by hand: a number argument would take the locale's grouping.
    return localizedFormat("About.Copyright.label%@%@", std::to_string(copyrightYear), companyName);
}

}  // namespace penloom
