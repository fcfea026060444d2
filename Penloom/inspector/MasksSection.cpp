/*
 * Keeps a column of mask rows in step with a layer's masks and the selected mask. Row buttons and
 * menu actions only call model_; they don't touch the rows. What changes the rows is refresh, run
 * once at construction and then whenever the layer reports its negative masks or the selection
 * reports another mask. It rebuilds the rows only if the list differs from shownMasks_ and
 * otherwise just moves the highlight.
 */
#include "Penloom/inspector/MasksSection.h"

#include "OrvaneCore/ui/style/Icons.h"
#include "Penloom/inspector/MaskRow.h"
#include "Penloom/inspector/ResettableSectionHeader.h"
#include "Penloom/inspector/SectionSpacing.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QBoxLayout>
#include <QMenu>
#include <QToolButton>

namespace penloom {

MasksSection::MasksSection(LayerPtr layer, DocumentEditor& editor, DocumentSelection& selection, QWidget* parent)
    : QWidget(parent), model_(std::move(layer), editor, selection), selection_(selection),
      rowsLayout_(new QVBoxLayout), add_(new QToolButton) {
    auto* column = new QVBoxLayout(this);
    setSectionMargins(*column);
    column->setSpacing(4);
    column->addWidget(new ResettableSectionHeader(localizedText("Inspector.Masks.header"), {}, {}));
    rowsLayout_->setContentsMargins(0, 0, 0, 0);
    rowsLayout_->setSpacing(2);
    column->addLayout(rowsLayout_);

    auto* menu = new QMenu(this);
    menu->addAction(orvane::icon("mask-rect"), localizedText("Inspector.Masks.addRectangle"), this,
                    [this] { model_.addMask(LayerMask::Shape::rect); });
    menu->addAction(orvane::icon("mask-ellipse"), localizedText("Inspector.Masks.addEllipse"), this,
                    [this] { model_.addMask(LayerMask::Shape::ellipse); });
    add_->setMenu(menu);
    add_->setPopupMode(QToolButton::InstantPopup);
    add_->setAutoRaise(true);
    add_->setIcon(orvane::icon("mask-add"));
    add_->setText(localizedText("Inspector.Masks.addMask"));
    add_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    add_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    add_->setStyleSheet("QToolButton { text-align: left; } QToolButton::menu-indicator { image: none; }");
    column->addWidget(add_);

    // The layer was moved into model_ by the initialiser list, so it has to be reached through the
    // model here.
    connections_.push_back(model_.layer()->changed.connect([this](LayerChange change) {
        if (change == LayerChange::negativeMasks)
            refresh();
    }));
    connections_.push_back(selection_.selectedMaskIDChanged.connect([this] { refresh(); }));
    refresh();
}

MasksSection::~MasksSection() = default;

void MasksSection::refresh() {
    const std::vector<LayerMask>& masks = model_.masks();
    // A change of selection alone leaves the list equal, so the rows, and with them the keyboard
    // focus, survive it.
    if (masks != shownMasks_ || rows_.size() != masks.size()) {
        // Rows are not deleted at once: the change may come from a row's own delete button.
        for (MaskRow* old : rows_) {
            // deleteLater frees the row only once control is back in the event loop; until then an
            // unhidden row would stay visible beside its replacements.
            old->hide();
            old->deleteLater();
        }
        rows_.clear();
        for (const LayerMask& mask : masks) {
            // The callbacks carry the mask's id rather than an index or a reference into the
            // model's list, either of which could go stale when that list changes.
            const platform::Uuid id = mask.id;
            auto* row = new MaskRow(mask, [this, id] { model_.selectMask(id); }, [this, id] { model_.deleteMask(id); });
            rowsLayout_->addWidget(row);
            rows_.push_back(row);
        }
        shownMasks_ = masks;
    }
    // This also runs after a rebuild, since new rows start unselected. Row i belongs to mask i
    // because rows are added in list order.
    for (std::size_t i = 0; i < rows_.size(); ++i)
        rows_[i]->setSelected(model_.isSelected(masks[i]));
}

}  // namespace penloom
