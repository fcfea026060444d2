#include "Penloom/inspector/SectionSpacing.h"

#include <QBoxLayout>

#include <cassert>

namespace penloom {
namespace {

/// The inset of a section's controls from the inspector's sides, in points.
constexpr int kSectionInset = 12;

}  // namespace

void setSectionMargins(QBoxLayout& column) {
    column.setContentsMargins(kSectionInset, kSectionHeaderSpacing / 2, kSectionInset, kSectionHeaderSpacing / 2);
}

void addSectionHeader(QBoxLayout& column, QWidget* headed) {
    assert(column.spacing() >= 0);
    // A spacer takes no spacing of its own: the column's spacing stands once between the last item and `headed`.
    if (column.count() > 0)
        column.addSpacing(kSectionHeaderSpacing - column.spacing());
    column.addWidget(headed);
}

}  // namespace penloom
