/*
 * Keeps a column of form rows in step with a list of descriptors and with the configuration behind
 * one binding. A new list enters through setDescriptors, which updates the rows or builds them
 * again; both ways end in refresh, which settles visibility and loads the values.
 */
#include "Penloom/inspector/SchemaParameterView.h"

#include "Penloom/inspector/SchemaRow.h"
#include "Penloom/inspector/model/SchemaFormModel.h"

#include <QBoxLayout>

namespace penloom {

SchemaParameterView::SchemaParameterView(ConfigBinding binding, ParameterDescriptors descriptors, QWidget* parent)
    : QWidget(parent), binding_(std::move(binding)), layout_(new QVBoxLayout(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(8);
    rebuild(std::move(descriptors));
}

void SchemaParameterView::setDescriptors(ParameterDescriptors descriptors) {
    std::vector<std::string> ids = SchemaFormModel::rowIds(descriptors);
    // Order counts as well as content: equal lists guarantee that rows_[i] belongs to
    // descriptors[i] in the loop below.
    if (ids != rowIds_) {
        rebuild(std::move(descriptors));
        return;
    }
    for (std::size_t i = 0; i < rows_.size(); ++i)
        rows_[i]->setDescriptor(std::move(descriptors[i]));
    refresh();
}

void SchemaParameterView::rebuild(ParameterDescriptors descriptors) {
    // A row may be rebuilt from its own handler (a choice that changes the rows), so it goes once that has returned.
    for (SchemaRow* row : rows_) {
        // Deferred deletion leaves the widget alive until the event loop runs, so it must leave
        // the screen and the layout now.
        row->hide();
        layout_->removeWidget(row);
        row->deleteLater();
    }
    rows_.clear();
    rowIds_ = SchemaFormModel::rowIds(descriptors);
    for (const ParameterDescriptor& descriptor : descriptors) {
        SchemaRow* row = SchemaRow::make(descriptor, binding_);
        row->setParent(this);
        layout_->addWidget(row);
        rows_.push_back(row);
    }
    refresh();
}

void SchemaParameterView::refresh() {
    const PatternConfigPtr config = binding_.read();
    if (!config)
        return;
    const RecordView record(*config);
    for (SchemaRow* row : rows_) {
        const bool isShown = row->descriptor().isVisible(record);
        row->setHidden(!isShown);
        if (isShown)
            row->refresh();
    }
}

SchemaRow* SchemaParameterView::row(std::string_view id) const {
    for (SchemaRow* row : rows_) {
        if (row->descriptor().id == id)
            return row;
    }
    return nullptr;
}

bool SchemaParameterView::hasVisibleRows() const {
    // isHidden reads the row's own flag, so the answer holds even while the form itself is off
    // screen.
    return std::ranges::any_of(rows_, [](const SchemaRow* row) { return !row->isHidden(); });
}

}  // namespace penloom
