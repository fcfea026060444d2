/*
 * Keeps history as two stacks of steps. Registered actions gather in one open step, and closing
 * the outermost group pushes it. A replay opens a group by hand, so the inverses its actions
 * register land on the opposite stack under the same name.
 */
#include "platform/system/UndoManager.h"

#include <cassert>
#include <utility>

namespace platform {

void UndoManager::registerUndo(std::function<void()> action) {
    beginGroup();
    openStep_.actions.push_back(std::move(action));
    endGroup();
}

void UndoManager::setActionName(std::string name) {
    if (groupingLevel_ > 0) {
        openStep_.name = std::move(name);
    } else if (!undoSteps_.empty()) {
        undoSteps_.back().name = std::move(name);
        changed.emit();
    }
}

void UndoManager::endGroup() {
    assert(groupingLevel_ > 0);
    // A replay starts at level 1, so a `registerUndo` inside it goes to 2 and back, and returns
    // here with the redo steps kept.
    if (--groupingLevel_ > 0)
        return;
    if (!openStep_.actions.empty()) {
        redoSteps_.clear();
        commitOpenStep();
        // Numbers are not reused: undo from 2 to 1, then a new change, gives 3, so a save made at
        // 2 does not look current.
        state_ = ++lastState_;
    }
    openStep_ = {};
    changed.emit();
}

std::string UndoManager::undoActionName() const {
    return undoSteps_.empty() ? "" : undoSteps_.back().name;
}
std::string UndoManager::redoActionName() const {
    return redoSteps_.empty() ? "" : redoSteps_.back().name;
}

void UndoManager::undo() {
    if (canUndo())
        replay(undoSteps_, Mode::undoing);
}

void UndoManager::redo() {
    if (canRedo())
        replay(redoSteps_, Mode::redoing);
}

void UndoManager::markClean() {
    cleanState_ = state_;
    changed.emit();
}

void UndoManager::replay(std::vector<Step>& steps, Mode mode) {
    const Step step = std::move(steps.back());
    steps.pop_back();
    mode_ = mode;
    groupingLevel_ = 1;
    openStep_.name = step.name;

    const auto finish = [&] {
        commitOpenStep();
        groupingLevel_ = 0;
        mode_ = Mode::recording;
        state_ = step.resultingState;
        changed.emit();
    };
    try {
        // Later changes are reverted first, since they may build on earlier ones.
        for (auto action = step.actions.rbegin(); action != step.actions.rend(); ++action)
            (*action)();
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

void UndoManager::commitOpenStep() {
    Step step = std::exchange(openStep_, {});
    // Callers move `state_` only afterwards. The first change stores 0 and moves to 1; undoing it
    // stores 1 in the redo step and returns to 0.
    step.resultingState = state_;
    if (!step.actions.empty())
        (isUndoing() ? redoSteps_ : undoSteps_).push_back(std::move(step));
}

}  // namespace platform
