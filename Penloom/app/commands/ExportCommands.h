#pragma once

#include "Penloom/export/actions/ExportActions.h"
#include "Penloom/export/plotserver/settings/InkrelayAvailability.h"

#include <QList>
#include <QObject>

class QAction;
class QMenu;
class QMenuBar;

namespace penloom {

/// A window's export, print and send items: in the File menu, which owns this object, and under the export button at
/// the end of the menu bar.
class ExportCommands : public QObject {
public:
    /// The send item calls `showSendSheet`.
    ExportCommands(QMenu& fileMenu, QMenuBar& menuBar, ExportActions& actions, std::function<void()> showSendSheet);

private:
    struct Items {
        QAction* exportSVG = nullptr;
        QAction* exportPDF = nullptr;
        QAction* print = nullptr;
        QAction* send = nullptr;
    };

    [[nodiscard]] Items addItems(QMenu& menu);
    void update();

    ExportActions& actions_;
    std::function<void()> showSendSheet_;
    InkrelayAvailability inkrelay_;
    Items fileMenuItems_;
    Items buttonItems_;
    std::vector<platform::Connection> connections_;
};

}  // namespace penloom
