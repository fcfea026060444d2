/*
 * Shows one layer as an icon, a name that can be edited in place and a visibility box. Edits go
 * out through the editor, and the row redraws itself from the layer in `refresh`, which the
 * layer's change signal triggers. Renaming swaps the label for a line edit; `isEditing_` is true
 * just while that lasts and ensures that a rename is committed or cancelled once, although Return,
 * Escape and loss of focus can all end it.
 */
#include "Penloom/inspector/LayerRow.h"

#include "OrvaneCore/ui/bridge/QtText.h"
#include "OrvaneCore/ui/style/Icons.h"
#include "OrvaneCore/ui/style/PaletteColors.h"
#include "Penloom/inspector/model/InspectorTab.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace penloom {
namespace {

constexpr int kIconSide = 16;

/// The colour of the type's icon, dimmed for a hidden layer.
QColor iconTint(const Layer& layer, const QPalette& palette) {
    return layer.isVisible() ? palette.color(QPalette::WindowText) : orvane::colors::System::secondaryText(palette);
}

/// Whether the icon carries a warning badge: for a drawing whose file was not found.
bool iconWarns(const Layer& layer) {
    const SVGAsset* drawing = layer.body().svg();
    return drawing && drawing->isMissing();
}

QPixmap rowIcon(std::string_view symbol, const QColor& tint, bool warns, qreal scale) {
    QPixmap pixmap = orvane::icon(symbol, tint).pixmap(QSize(kIconSide, kIconSide), scale);
    if (warns) {
        QPainter painter(&pixmap);
        const QPixmap badge = orvane::icon("warning", QColor(0xE6, 0xB4, 0x00)).pixmap(QSize(9, 9), scale);
        // Offset 16 - 9 = 7 puts the badge in the bottom right corner. These are logical pixels,
        // so the numbers hold at every scale.
        painter.drawPixmap(kIconSide - 9, kIconSide - 9, badge);
    }
    return pixmap;
}

}  // namespace

LayerRow::LayerRow(LayerPtr layer, DocumentEditor& editor, QWidget* parent)
    : QWidget(parent), layer_(std::move(layer)), editor_(editor), icon_(new QLabel), name_(new QLabel),
      field_(new QLineEdit), visible_(new QCheckBox) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 0, 6, 0);
    row->setSpacing(8);
    icon_->setFixedWidth(kIconSide);
    icon_->setAlignment(Qt::AlignCenter);
    row->addWidget(icon_);
    name_->setTextFormat(Qt::PlainText);
    orvane::setSecondaryPlaceholder(*name_);
    row->addWidget(name_, 1);
    field_->setFrame(false);
    field_->hide();
    field_->installEventFilter(this);
    row->addWidget(field_, 1);
    visible_->setToolTip(localizedText("Inspector.Layers.visibilityHelp"));
    visible_->setFocusPolicy(Qt::NoFocus);
    row->addWidget(visible_);
    // Presses on the icon and the name go through to the row itself.
    for (QWidget* passive : {static_cast<QWidget*>(icon_), static_cast<QWidget*>(name_)})
        passive->setAttribute(Qt::WA_TransparentForMouseEvents);

    connect(visible_, &QCheckBox::toggled, this, [this](bool isVisible) {
        editor_.closeOpenEdit();
        editor_.setVisible(layer_, isVisible);
    });
    connect(field_, &QLineEdit::returnPressed, this, &LayerRow::commitRename);
    // This signal also follows Return, while the field still has focus; that case is left to
    // `returnPressed` above.
    connect(field_, &QLineEdit::editingFinished, this, [this] {
        if (isEditing_ && !field_->hasFocus())
            commitRename();
    });
    layerConnection_ = layer_->changed.connect([this](LayerChange change) {
        if (change != LayerChange::geometry)
            refresh();
    });
    refresh();
}

LayerRow::~LayerRow() = default;

void LayerRow::refresh(bool redraws) {
    // `toggled` fires for changes made in code too. Without the blocker, showing the layer's state
    // would send it back to the editor as an edit.
    const QSignalBlocker blocker(visible_);
    visible_->setChecked(layer_->isVisible());
    if (const QString name = orvane::toQt(layer_->name()); redraws || name_->text() != name)
        name_->setText(name);
    if (const auto role = layer_->isVisible() ? QPalette::WindowText : QPalette::PlaceholderText;
        redraws || name_->foregroundRole() != role)
        name_->setForegroundRole(role);
    const QColor tint = iconTint(*layer_, palette());
    // Everything the pixmap depends on. Hiding a layer changes the tint and so draws a new icon,
    // whereas a new name leaves the look equal and the icon untouched.
    const IconLook look{symbolName(layer_->body().type()), tint.rgba(), iconWarns(*layer_), devicePixelRatioF()};
    if (redraws || iconLook_ != look) {
        icon_->setPixmap(rowIcon(look.symbol, tint, look.warns, look.scale));
        iconLook_ = look;
    }
    // An empty tip removes the warning once the drawing is no longer missing.
    const QString tip = look.warns ? localizedText("Inspector.Layers.svgMissingAssetTooltip") : QString();
    if (redraws || toolTip() != tip)
        setToolTip(tip);
}

// Starts from the layer's name each time, so text left over from a cancelled rename never returns.
void LayerRow::beginRename() {
    field_->setText(orvane::toQt(layer_->name()));
    isEditing_ = true;
    name_->hide();
    field_->show();
    field_->setFocus(Qt::OtherFocusReason);
    field_->selectAll();
}

void LayerRow::commitRename() {
    if (!isEditing_)
        return;
    // Cleared before the field is hidden: hiding takes the focus away, and the event filter would
    // otherwise commit a second time.
    isEditing_ = false;
    // A name typed as "  Sky " becomes "Sky", while one of spaces alone becomes empty and leaves
    // the layer's name as it was.
    const std::string name = field_->text().trimmed().toStdString();
    field_->hide();
    name_->show();
    if (!name.empty()) {
        editor_.closeOpenEdit();
        editor_.setName(layer_, name);
    }
    refresh();
}

// The flag goes first here as well; otherwise the loss of focus caused by hiding the field would
// commit the text being discarded.
void LayerRow::cancelRename() {
    isEditing_ = false;
    field_->hide();
    name_->show();
}

bool LayerRow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && isEditing_) {
        cancelRename();
        // Consumed, so that Escape ends the rename and does nothing further in the field or the
        // widgets around it.
        return true;
    }
    // The filter sees the event before the field does, so a later `editingFinished` finds the
    // rename already over. The event is still passed on, because the field has its own handling of
    // lost focus.
    if (watched == field_ && event->type() == QEvent::FocusOut && isEditing_)
        commitRename();
    return QWidget::eventFilter(watched, event);
}

void LayerRow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The icon's tint is fixed in its pixmap, so a new palette shows only after a forced redraw.
    if (event->type() == QEvent::PaletteChange)
        refresh(true);
}

}  // namespace penloom
