#pragma once

#include "platform/base/EnumNames.h"

#include <string>

namespace penloom {

/// The shape of a text's baseline.
enum class TextLayout { straight, arc, spiral, wave };
constexpr auto caseNames(TextLayout) {
    return platform::nameTable("straight", "arc", "spiral", "wave");
}

/// Whether the text runs round a centre and is scaled to its box, rather than set in lines at its size.
[[nodiscard]] constexpr bool isCircular(TextLayout layout) noexcept {
    return layout == TextLayout::arc || layout == TextLayout::spiral;
}

/// Whether paragraphs break into lines at the wrap width.
enum class TextWrapMode { none, word };
constexpr auto caseNames(TextWrapMode) {
    return platform::nameTable("none", "word");
}

/// Where each line stands in the width of the block.
enum class TextHorizontalAlignment { leading, center, trailing };
constexpr auto caseNames(TextHorizontalAlignment) {
    return platform::nameTable("leading", "center", "trailing");
}

/// Where the lines stand in the height of the block.
enum class TextVerticalAlignment { top, center, bottom };
constexpr auto caseNames(TextVerticalAlignment) {
    return platform::nameTable("top", "center", "bottom");
}

// The options' labels in the current language.
[[nodiscard]] std::string displayName(TextLayout layout);
[[nodiscard]] std::string displayName(TextWrapMode mode);
[[nodiscard]] std::string displayName(TextHorizontalAlignment alignment);
[[nodiscard]] std::string displayName(TextVerticalAlignment alignment);

}  // namespace penloom
