#pragma once

class QWidget;

namespace penloom {

/// Puts the widgets below `root` that Tab reaches into the order of their layouts, as they stand on screen: row after
/// row, and left to right within a row (a grid's and a form's by their cells), each widget before those it holds.
/// Widgets outside the layouts follow those of their parent's layout. `root` keeps its place in the window's order, and
/// all below it follow it there, those that Tab passes over too.
void orderFocusByLayout(QWidget& root);

}  // namespace penloom
