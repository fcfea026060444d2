/*
 * Drives a dummy update service and checks that the menu item and the view model follow its state.
 */
#include "OrvaneCore/ui/controls/CheckForAppUpdateView.h"
#include "OrvaneCore/utilities/updates/DummyUpdateService.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

TEST(CheckForAppUpdateViewTest, TheMenuItemIsEnabledOnlyWhileACheckCanStart) {
    DummyUpdateService service(false, true, false);
    CheckForAppUpdateView item(service, "Check for Updates…");
    EXPECT_FALSE(item.isEnabled());

    service.canCheckForUpdates.set(true);
    EXPECT_TRUE(item.isEnabled());

    // Triggering starts a check, during which the service reports that no other can start.
    item.trigger();
    EXPECT_FALSE(service.canCheckForUpdates.value());
    EXPECT_FALSE(item.isEnabled());
}

TEST(CheckForAppUpdateViewTest, AViewModelStartsWithTheServicesStateAndUnsubscribesWhenItGoes) {
    DummyUpdateService service(true, false, false);
    auto viewModel = std::make_unique<CheckForAppUpdateViewModel>(service);
    EXPECT_TRUE(viewModel->canCheckForUpdates().value());

    // The service outlives the view model, so the change made by this check must not reach the
    // destroyed object.
    viewModel.reset();
    service.checkForUpdates();
}

}  // namespace
}  // namespace orvane
