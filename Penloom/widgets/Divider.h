#pragma once

class QFrame;

namespace penloom {

/// A thin horizontal line in the palette's mid tone, between the parts of a window or panel.
[[nodiscard]] QFrame* horizontalDivider();

}  // namespace penloom
