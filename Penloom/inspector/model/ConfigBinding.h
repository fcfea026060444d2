#pragma once

#include "Penloom/foundation/parameters/RecordRef.h"
#include "Penloom/patterns/config/PatternConfig.h"

#include <functional>

namespace penloom {

/// How a form reaches the configuration that it edits: reading gives the current one, writing replaces it whole, and
/// `commit` ends an edit (one undo step of everything written since the edit began).
struct ConfigBinding {
    std::function<PatternConfigPtr()> read;
    std::function<void(PatternConfigPtr)> write;
    std::function<void()> commit;

    /// Writes a copy of the current configuration, changed by `change`.
    void edit(const std::function<void(RecordRef)>& change) const {
        std::shared_ptr<PatternConfig> copy = read()->clone();
        change(RecordRef(*copy));
        write(std::move(copy));
    }
    /// Ends the edit, if the binding has a commit.
    void endEdit() const {
        if (commit)
            commit();
    }
};

}  // namespace penloom
