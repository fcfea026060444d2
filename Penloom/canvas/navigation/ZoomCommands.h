#pragma once

class QMenu;

namespace penloom {

class PenloomCanvas;

/// Adds the zoom submenu, whose items act on `canvas`.
void addZoomCommands(QMenu& viewMenu, PenloomCanvas& canvas);

}  // namespace penloom
