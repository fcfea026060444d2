#pragma once

namespace penloom {

/// Whether the user holds a key that repeats its step, such as Page Up on a slider: the values that its presses set
/// are one series, as a drag's motions are, however far apart the presses come, until it is let go. Main thread only.
class HeldKey {
public:
    [[nodiscard]] static bool isHeld() noexcept { return isHeld_; }
    /// Told by the control that the key repeats on, at its first repeat, and at its release or when it loses the key.
    static void setHeld(bool held) noexcept { isHeld_ = held; }

private:
    static inline bool isHeld_ = false;
};

}  // namespace penloom
