#pragma once

#include "Penloom/document/layer/LayerBody.h"
#include "platform/base/EnumNames.h"

#include <optional>
#include <string_view>

namespace penloom {

/// The tabs of the inspector, in the order of their buttons.
enum class InspectorTab { pattern, output, document };
constexpr auto caseNames(InspectorTab) {
    return platform::nameTable("pattern", "output", "document");
}

/// The localisation key of a tab's title. The first tab is named after the type of the inspected layer, the one layer
/// selected; none stands for no such layer.
[[nodiscard]] std::string_view titleKey(InspectorTab tab, std::optional<LayerType> inspected);
/// The name of the icon in resources/icons that a tab's button shows, chosen as the title is.
[[nodiscard]] std::string_view symbolName(InspectorTab tab, std::optional<LayerType> inspected);
/// The icon of a layer's row in the layers strip; the first tab shows the same.
[[nodiscard]] std::string_view symbolName(LayerType type);

}  // namespace penloom
