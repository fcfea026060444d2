#pragma once

#include "platform/system/Signal.h"

#include <cstdint>
#include <string>

namespace platform {

/// The undo and redo history of one document. An action that is run to undo registers its own inverse, which becomes
/// the redo, and the other way round. Main thread only.
class UndoManager {
public:
    /// Emitted when a step was added, renamed, undone or redone, or the saved state has moved.
    Signal<> changed;

    /// Records how to revert a change: as a step of its own, or in the open group. A new change clears the redos.
    void registerUndo(std::function<void()> action);
    /// Names the open group, or else the latest step. The name stays with the step through undo and redo.
    void setActionName(std::string name);

    /// What is registered until the matching `endGroup` becomes one step. Groups nest; an empty one leaves no step.
    void beginGroup() noexcept { ++groupingLevel_; }
    void endGroup();
    [[nodiscard]] int groupingLevel() const noexcept { return groupingLevel_; }

    /// False while a group is open.
    [[nodiscard]] bool canUndo() const noexcept { return groupingLevel_ == 0 && !undoSteps_.empty(); }
    [[nodiscard]] bool canRedo() const noexcept { return groupingLevel_ == 0 && !redoSteps_.empty(); }
    /// Empty when there is no such step.
    [[nodiscard]] std::string undoActionName() const;
    [[nodiscard]] std::string redoActionName() const;
    void undo();
    void redo();
    [[nodiscard]] bool isUndoing() const noexcept { return mode_ == Mode::undoing; }
    [[nodiscard]] bool isRedoing() const noexcept { return mode_ == Mode::redoing; }

    /// Notes that the document was saved at this point of the history.
    void markClean();
    /// Whether the history stands where `markClean` was last called, or at its start.
    [[nodiscard]] bool isClean() const noexcept { return state_ == cleanState_; }

private:
    enum class Mode { recording, undoing, redoing };

    struct Step {
        std::string name;
        std::vector<std::function<void()>> actions;
        std::uint64_t resultingState = 0;  ///< `state_` after the actions have run.
    };

    void replay(std::vector<Step>& steps, Mode mode);
    void commitOpenStep();

    std::vector<Step> undoSteps_;
    std::vector<Step> redoSteps_;
    Step openStep_;
    int groupingLevel_ = 0;
    Mode mode_ = Mode::recording;
    // Every recorded change gives the document a state number of its own.
    std::uint64_t state_ = 0;
    std::uint64_t lastState_ = 0;
    std::uint64_t cleanState_ = 0;
};

}  // namespace platform
