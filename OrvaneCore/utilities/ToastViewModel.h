#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

namespace orvane {

/// A short message that shows at the bottom of a view for a while.
struct ToastViewModel {
    /// Picks the symbol and the background colour.
    enum class ToastStyle { info, warning, error, success, update };

    /// A lifetime that never runs out, for a message that the user must act on: it stays until clicked or cleared.
    static constexpr std::uint64_t kUntilDismissed = std::numeric_limits<std::uint64_t>::max();

    std::string id;  ///< For the caller; the toast does not read it.
    ToastStyle style = ToastStyle::info;
    std::string message;                ///< Shown as it stands.
    std::function<void()> onTapAction;  ///< Run when the toast is clicked; may be empty.
    std::uint64_t autoDismissInMilliseconds = 0;
};

}  // namespace orvane
