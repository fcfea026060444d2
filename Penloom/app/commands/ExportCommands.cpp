/*
 * Builds the same four items twice, once in the File menu and once in a button's popup, with both
 * sets calling the same actions. Changes in the export state and in the Inkrelay configuration
 * lead to `update()`, which reads the current values itself instead of relying on what a signal
 * carries. The object is a child of the File menu and is destroyed with it.
 */
#include "Penloom/app/commands/ExportCommands.h"

#include "OrvaneCore/ui/style/Icons.h"
#include "Penloom/widgets/MenuCommand.h"

#include <QMenuBar>
#include <QToolButton>

namespace penloom {
namespace {

QMenu& addExportButton(QMenuBar& menuBar) {
    auto* button = new QToolButton(&menuBar);
    button->setText(localizedText("Inspector.Document.exportHeader"));
    button->setIcon(orvane::icon("export"));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    // Reachable with the Tab key, but a click does not take the focus away from the widget that
    // has it.
    button->setFocusPolicy(Qt::TabFocus);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setMenu(new QMenu(button));
    menuBar.setCornerWidget(button);
    return *button->menu();
}

}  // namespace

// Both item sets are built in the initialiser list and must exist before `update()` runs in the
// body, as it dereferences their pointers.
ExportCommands::ExportCommands(QMenu& fileMenu, QMenuBar& menuBar, ExportActions& actions,
                               std::function<void()> showSendSheet)
    : QObject(&fileMenu), actions_(actions), showSendSheet_(std::move(showSendSheet)), fileMenuItems_(addItems(fileMenu)),
      buttonItems_(addItems(addExportButton(menuBar))) {
    // Shortcuts go on one set alone: Qt treats a key sequence held by two enabled actions in the
    // same window as ambiguous and triggers neither.
    fileMenuItems_.exportSVG->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_E);
    fileMenuItems_.print->setShortcut(Qt::CTRL | Qt::Key_P);
    connections_.push_back(actions.changed.connect([this] { update(); }));
    connections_.push_back(inkrelay_.isConfigured().onChange([this](bool) { update(); }));
    update();
}

ExportCommands::Items ExportCommands::addItems(QMenu& menu) {
    Items items;
    items.exportSVG = &addCommand(menu, "Inspector.Document.exportSVGButton", {},
                                  [this] { actions_.exportFile(ExportFileType::svg); });
    items.exportPDF = &addCommand(menu, "Inspector.Document.exportPDFButton", {},
                                  [this] { actions_.exportFile(ExportFileType::pdf); });
    menu.addSeparator();
    items.print = &addCommand(menu, "Inspector.Document.printButton", {}, [this] { actions_.print(); });
    items.send = &addCommand(menu, "Inspector.Document.sendToInkrelayButton", {},
                             [this] {
                                 if (showSendSheet_)
                                     showSendSheet_();
                             });
    return items;
}

void ExportCommands::update() {
    buttonItems_.exportSVG->setEnabled(!actions_.isExporting());
    buttonItems_.exportPDF->setEnabled(!actions_.isExporting());
    // Send is hidden, not greyed out, in both menus until Inkrelay is configured.
    for (QAction* send : {fileMenuItems_.send, buttonItems_.send})
        send->setVisible(inkrelay_.isConfigured().value());
}

}  // namespace penloom
