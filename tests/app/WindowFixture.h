#pragma once

#include "Penloom/app/PenloomApp.h"
#include "platform/system/TemporaryDirectory.h"

#include <QMessageBox>
#include <gmock/gmock.h>

namespace test {

/// An application with one window on a small document, driven through its menus and dialogs.
class WindowFixture : public testing::Test {
protected:
    WindowFixture();

    /// Lets background work and Qt's events run out.
    static void pump();

    /// The window's first menu item with that title key.
    [[nodiscard]] QAction& command(const QString& key) const;
    /// Triggers that item.
    void choose(const QString& key) const;
    /// Renames the first layer, undoably.
    void edit(const std::string& name) const;

    /// The innermost open dialog of a type; null when there is none.
    template <typename Dialog>
    [[nodiscard]] Dialog* dialog() const {
        Dialog* found = nullptr;
        for (Dialog* each : window->findChildren<Dialog*>())
            if (each->isVisible())
                found = each;
        return found;
    }
    /// Types a path into the open file dialog and confirms it. Starts the work without waiting for it.
    void enterPath(const std::filesystem::path& path) const;
    /// Presses the open alert's button of that role.
    void answer(QMessageBox::ButtonRole role) const;
    /// The text of the open alert; empty when there is none.
    [[nodiscard]] std::string alertText() const;

    const platform::TemporaryDirectory temporary;
    const std::filesystem::path folder = std::filesystem::canonical(temporary.path());
    const std::shared_ptr<penloom::PenloomDocument> document;
    penloom::PenloomApp app;
    penloom::DocumentWindow* window;
};

}  // namespace test
