#pragma once

#include "Penloom/help/HelpPage.h"
#include "platform/system/Published.h"

namespace penloom {

/// The one request through which any window asks the help window for a page. Main thread only.
class HelpState {
public:
    /// Made on first use; lives for the whole run.
    [[nodiscard]] static HelpState& shared();

    /// The page asked for last and not yet taken; none at start and after the help window closes.
    platform::Published<std::optional<HelpPage>> selectedPage;

    /// Asks for `page`: clears the request now and stores the page in a later turn of the main queue, so that asking
    /// for the same page again is a change that the open help window follows. Open the help window after calling.
    void show(HelpPage page);
};

}  // namespace penloom
