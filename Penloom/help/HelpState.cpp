/*
 * Passes a requested help page on through one shared value, emptied first and filled later from
 * the main queue.
 */
#include "Penloom/help/HelpState.h"

#include "platform/system/MainQueue.h"

namespace penloom {

HelpState& HelpState::shared() {
    static HelpState state;
    return state;
}

void HelpState::show(HelpPage page) {
    selectedPage.set(std::nullopt);
    platform::MainQueue::post([this, page] { selectedPage.set(page); });
}

}  // namespace penloom
