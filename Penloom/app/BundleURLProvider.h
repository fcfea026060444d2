#pragma once

#include "OrvaneCore/documentation/pages/DocumentationURLProvider.h"
#include "platform/system/Bundle.h"

namespace penloom {

/// Finds documentation pages in a bundle: in help/<language>/, else in help/, else in English.
class BundleURLProvider final : public orvane::DocumentationURLProvider {
public:
    explicit BundleURLProvider(platform::Bundle bundle) : bundle_(std::move(bundle)) {}

    [[nodiscard]] std::optional<std::filesystem::path> url(const std::string& filename,
                                                           const std::string& fileExtension,
                                                           const std::optional<std::string>& localeCode) const override;

private:
    platform::Bundle bundle_;
};

}  // namespace penloom
