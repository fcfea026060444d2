#pragma once

class QBoxLayout;
class QWidget;

namespace penloom {

/// The room between a section header and the controls above it, in points: one for every header of the inspector.
inline constexpr int kSectionHeaderSpacing = 16;

/// Gives the column of a section that starts with its header the section's margins: the inset of the inspector's
/// controls at the sides, half the header spacing above and below. Sections stacked without spacing of their own then
/// stand one header spacing apart.
void setSectionMargins(QBoxLayout& column);

/// Adds `headed`, a section header or a widget that starts with one, below the items of `column`, one header spacing
/// below the last of them whatever the column's own spacing, which must be set.
void addSectionHeader(QBoxLayout& column, QWidget* headed);

}  // namespace penloom
