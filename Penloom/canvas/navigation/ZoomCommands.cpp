/*
 * Fills the zoom submenu with commands that read the canvas's viewport when they are chosen; they
 * hold the canvas by reference, so it must outlive them.
 */
#include "Penloom/canvas/navigation/ZoomCommands.h"

#include "Penloom/canvas/PenloomCanvas.h"
#include "Penloom/widgets/MenuCommand.h"

namespace penloom {

void addZoomCommands(QMenu& viewMenu, PenloomCanvas& canvas) {
    QMenu& menu = *viewMenu.addMenu(localizedText("Canvas.Zoom.menuLabel"));
    // Plus shares a key with equals on many keyboards, so both work without thinking of Shift.
    addCommand(menu, "Canvas.Zoom.zoomIn", {Qt::CTRL | Qt::Key_Equal, Qt::CTRL | Qt::Key_Plus},
               [&canvas] { canvas.setViewport(canvas.viewport().zoomedIn()); });
    addCommand(menu, "Canvas.Zoom.zoomOut", {Qt::CTRL | Qt::Key_Minus},
               [&canvas] { canvas.setViewport(canvas.viewport().zoomedOut()); });
    menu.addSeparator();
    // The fit scale is read on each use, as it follows the page geometry.
    addCommand(menu, "Canvas.Zoom.actualSize", {Qt::CTRL | Qt::Key_1, Qt::CTRL | Qt::Key_9},
               [&canvas] { canvas.animateViewport(Viewport::actualSize(canvas.pageGeometry().fitScale())); });
    addCommand(menu, "Canvas.Zoom.fitToPage", {Qt::CTRL | Qt::Key_0}, [&canvas] { canvas.animateViewport({}); });
}

}  // namespace penloom
