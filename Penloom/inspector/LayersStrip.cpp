/*
 * Shows the document's layers as a list that owns no order or selection of its own: both are read
 * from the model, and the user's drags and clicks are written back to it. Commands from buttons,
 * shortcuts, the add menu and the pattern browser change the document first and then call
 * `refresh`, which rebuilds rows only for a changed list of layers. The document's and the
 * selection's signals bring in changes made elsewhere. Signals of the list are blocked while the
 * code fills or selects it, or they would be taken for the user's input.
 */
#include "Penloom/inspector/LayersStrip.h"

#include "OrvaneCore/ui/bridge/QtText.h"
#include "OrvaneCore/ui/style/Icons.h"
#include "Penloom/inspector/LayerRow.h"
#include "Penloom/inspector/PatternKindMenu.h"
#include "Penloom/inspector/model/AddLayer.h"
#include "Penloom/inspector/model/FileBytes.h"
#include "Penloom/svg/SVGLimits.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QDropEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextEdit>
#include <QToolButton>

namespace penloom {
namespace {

/// A list whose drops reorder the document instead of its own items.
class LayerList : public QListWidget {
public:
    // Receives the dragged rows and the gap to put them in, both counted in the order before the
    // move. The strip sets it; while it is empty a drop does nothing.
    std::function<void(const std::set<std::size_t>&, std::size_t)> onMove;

protected:
    // Turns a drop into row numbers and leaves the items where they are. A drag from any other
    // source is refused, since its rows would mean nothing in this list.
    void dropEvent(QDropEvent* event) override {
        if (event->source() != this) {
            event->ignore();
            return;
        }
        const QModelIndex target = indexAt(event->position().toPoint());
        // Starts as the gap after the last row, which is where a drop on the empty area goes. With
        // four rows, a drop below row 2 gives 3, one above row 2 gives 2, and one below row 3
        // gives 4, the same as the empty area.
        std::size_t destination = static_cast<std::size_t>(count());
        if (target.isValid()) {
            destination = static_cast<std::size_t>(target.row());
            if (dropIndicatorPosition() == BelowItem)
                ++destination;
        }
        std::set<std::size_t> offsets;
        for (const QModelIndex& index : selectionModel()->selectedRows())
            offsets.insert(static_cast<std::size_t>(index.row()));
        // The rows follow the document once it has moved; the list must not move its own items as well.
        event->setDropAction(Qt::IgnoreAction);
        event->accept();
        if (onMove && !offsets.empty())
            onMove(offsets, destination);
    }
};

// The text stays unseen with the icon-only style; the tool tip and the accessible name carry the
// title for users. The button has no parent until a layout takes it.
QToolButton* barButton(std::string_view symbol, std::string_view titleKey) {
    auto* button = new QToolButton;
    button->setAutoRaise(true);
    button->setIcon(orvane::icon(symbol));
    button->setText(localizedText(titleKey));
    button->setToolTip(localizedText(titleKey));
    button->setAccessibleName(localizedText(titleKey));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setFixedSize(28, 24);
    return button;
}

}  // namespace

LayersStrip::LayersStrip(DocumentEditor& editor, DocumentSelection& selection, QWidget* parent)
    : QWidget(parent), model_(editor, selection), list_(new LayerList), add_(barButton("plus", "Inspector.Layers.addLayer")),
      addMenu_(new QMenu(this)), delete_(barButton("minus", "Inspector.Layers.deleteLayer")),
      duplicate_(barButton("duplicate", "Inspector.Layers.duplicateLayer")) {
    // The three dialogs are set as replaceable functions, so that an import can run without
    // opening a window. They capture the strip and use it as the parent of their dialogs.
    chooseSVGFile = [this]() -> std::optional<std::filesystem::path> {
        const QString file = QFileDialog::getOpenFileName(this, localizedText("Inspector.Layers.addSVGLayer"), {},
                                                          localizedText("Inspector.Layers.svgFileFilter"));
        if (file.isEmpty())
            return std::nullopt;
        return std::filesystem::path(file.toStdString());
    };
    showImportError = [this](const QString& message) {
        QMessageBox::warning(this, localizedText("Inspector.Layers.svgImportFailedTitle"), message);
    };
    showImportNotice = [this](const QString& message) {
        QMessageBox::information(this, localizedText("Inspector.Layers.svgImportLeftOutTitle"), message);
    };

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setDragDropMode(QAbstractItemView::InternalMove);
    list_->setDefaultDropAction(Qt::MoveAction);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setAccessibleName(localizedText("Inspector.Layers.listLabel"));
    // The cast holds because the constructor's initializer creates `list_` as a `LayerList`; the
    // header knows only the base class, as the type is local to this file.
    static_cast<LayerList*>(list_)->onMove = [this](const std::set<std::size_t>& offsets, std::size_t destination) {
        model_.moveLayers(offsets, destination);
        refresh();
    };
    column->addWidget(list_);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(8, 4, 8, 4);
    bar->setSpacing(4);
    add_->setMenu(addMenu_);
    // A click opens the menu directly, so the button needs no `clicked` handler.
    add_->setPopupMode(QToolButton::InstantPopup);
    add_->setStyleSheet("QToolButton::menu-indicator { image: none; }");
    bar->addWidget(add_);
    bar->addWidget(delete_);
    bar->addWidget(duplicate_);
    bar->addStretch(1);
    column->addLayout(bar);
    buildAddMenu();

    connect(delete_, &QToolButton::clicked, this, [this] { model_.deleteSelectedLayers(); refresh(); });
    connect(duplicate_, &QToolButton::clicked, this, [this] { model_.duplicateSelectedLayer(); refresh(); });
    connect(list_, &QListWidget::itemSelectionChanged, this, &LayersStrip::takeListSelection);
    // The item widget is a `LayerRow` for each item that `refresh` creates, which is what the cast
    // relies on.
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (auto* layerRow = static_cast<LayerRow*>(list_->itemWidget(item)))
            layerRow->beginRename();
    });

    // Binds a key to an action of the model for the whole window, not only for the list. The focus
    // is checked at each press, so a key meant for a text field does not delete or duplicate a
    // layer.
    const auto shortcut = [this](QKeySequence keys, void (LayersStripModel::*action)()) {
        auto* key = new QShortcut(keys, this);
        key->setContext(Qt::WindowShortcut);
        connect(key, &QShortcut::activated, this, [this, action] {
            if (isTypingInField())
                return;
            (model_.*action)();
            refresh();
        });
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete), &LayersStripModel::deleteSelectedLayers);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Backspace), &LayersStripModel::deleteSelectedLayers);
    shortcut(QKeySequence(Qt::Key_Delete), &LayersStripModel::removeSelectedMask);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_D), &LayersStripModel::duplicateSelectedLayer);

    connections_.push_back(editor.document()->changed.connect([this] { refresh(); }));
    // The model first brings the selection in order, then the list takes it over. No rows are
    // rebuilt here, since a selection alone does not change the layers.
    connections_.push_back(selection.selectedLayerIDsChanged.connect([this] {
        model_.keepSelection();
        followSelection();
    }));
    // The selection may predate this strip, so it is put in order once before the first rows are
    // shown.
    model_.keepSelection();
    refresh();
}

LayersStrip::~LayersStrip() = default;

// Null when the index is out of range, because the list then has no item there.
LayerRow* LayersStrip::row(int index) const {
    QListWidgetItem* item = list_->item(index);
    return item ? static_cast<LayerRow*>(list_->itemWidget(item)) : nullptr;
}

// A read-only line edit does not count, as nothing can be typed into it; the other three kinds
// count whenever they have the focus. Without any focus widget the answer is false.
bool LayersStrip::isTypingInField() {
    const QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return false;
    if (const auto* line = qobject_cast<const QLineEdit*>(focus))
        return !line->isReadOnly();
    return qobject_cast<const QTextEdit*>(focus) || qobject_cast<const QPlainTextEdit*>(focus) ||
           qobject_cast<const QAbstractSpinBox*>(focus);
}

void LayersStrip::buildAddMenu() {
    QMenu* patterns = addMenu_->addMenu(orvane::icon("layer-pattern"), localizedText("Inspector.Layers.addPatternLayer"));
    // The menu passes only a kind, so such a layer gets the default preset index 0; the browser
    // below passes the index that was picked.
    PatternKindMenu::fill(*patterns, [this](PatternKind kind) { addPatternLayer(kind); });
    patterns->addSeparator();
    patterns->addAction(localizedText("Pattern.Browser.menuItem"), this, &LayersStrip::openPatternBrowser)
        ->setObjectName("browsePatterns");
    addMenu_->addAction(orvane::icon("layer-text"), localizedText("Inspector.Layers.addTextLayer"), this,
                        &LayersStrip::addTextLayer);
    addMenu_->addAction(orvane::icon("layer-svg"), localizedText("Inspector.Layers.addSVGLayer"), this,
                        &LayersStrip::importSVGLayer);
    addMenu_->addAction(orvane::icon("layer-calibration"), localizedText("Inspector.Layers.addCalibrationLayer"), this,
                        &LayersStrip::addCalibrationLayer);
}

void LayersStrip::addPatternLayer(PatternKind kind, std::int64_t presetIndex) {
    AddLayer::add(model_.editor(), model_.selection(),
                  AddLayer::patternLayer(kind, presetIndex, model_.editor().document()->model()));
    refresh();
}

void LayersStrip::openPatternBrowser() {
    // The request is kept in a member because the callback captures the strip and must not outlast
    // it. A further call replaces the request held so far.
    browserRequest_ = PatternBrowserSession::shared().openWindow(
        [this](PatternKind kind, std::int64_t presetIndex) { addPatternLayer(kind, presetIndex); });
}

void LayersStrip::addTextLayer() {
    AddLayer::add(model_.editor(), model_.selection(), AddLayer::textLayer(model_.editor().document()->model()));
    refresh();
}

void LayersStrip::importSVGLayer() {
    if (const std::optional<std::filesystem::path> file = chooseSVGFile ? chooseSVGFile() : std::nullopt)
        importSVGFile(*file);
}

// Goes through reading, parsing and adding, and stops at the first failure with a message. Until
// both earlier steps have succeeded the document is not touched, so a failed import leaves no
// layer behind.
void LayersStrip::importSVGFile(const std::filesystem::path& file) {
    std::string failure;
    // The size limit is passed to the reading itself, so the limit applies before the contents
    // reach the SVG import.
    std::optional<std::string> bytes = readFileBytes(file, svg::kMaxFileBytes, failure);
    if (!bytes) {
        showImportError(orvane::toQt(AddLayer::readFailure(failure).message));
        return;
    }
    auto made = AddLayer::svgLayer(file.filename().string(), std::move(*bytes), model_.editor().document()->model());
    if (auto* failed = std::get_if<AddLayer::ImportFailure>(&made)) {
        showImportError(orvane::toQt(failed->message));
        return;
    }
    const LayerPtr layer =
        AddLayer::add(model_.editor(), model_.selection(), std::get<LayerAttributes>(std::move(made)));
    // The row appears before the notice, since a message box holds up this function until it is
    // closed. The notice concerns a layer that has already been added, not a failure.
    refresh();
    if (const std::optional<std::string> notice = AddLayer::leftOutNotice(*layer->body().svg());
        notice && showImportNotice)
        showImportNotice(orvane::toQt(*notice));
}

void LayersStrip::addCalibrationLayer() {
    AddLayer::add(model_.editor(), model_.selection(), AddLayer::calibrationLayer(model_.editor().document()->model()));
    refresh();
}

// Can be called after any change: with the same layers in the same order it only follows the
// selection. A rebuild destroys every row, including one whose name is being edited, so ordinary
// edits of a layer must not cause one.
void LayersStrip::refresh() {
    const std::vector<LayerPtr>& layers = model_.layers();
    if (layers != shownLayers_) {
        // Clearing the list would otherwise report an empty selection, and `takeListSelection`
        // would pass that on to the window.
        const QSignalBlocker blocker(list_);
        list_->clear();
        for (const LayerPtr& layer : layers) {
            auto* item = new QListWidgetItem(list_);
            item->setSizeHint(QSize(0, static_cast<int>(LayersStripModel::kRowHeight)));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
            list_->setItemWidget(item, new LayerRow(layer, model_.editor()));
        }
        // Items and `shownLayers_` change together, because the selection code finds the layer of
        // item i at index i.
        shownLayers_ = layers;
        list_->setFixedHeight(static_cast<int>(LayersStripModel::listHeight(layers.size())));
    }
    followSelection();
}

// Copies the window's selection into the list. An ID without a row here is passed over until a
// `refresh` has built that row.
void LayersStrip::followSelection() {
    const QSignalBlocker blocker(list_);
    const std::set<platform::Uuid>& ids = model_.selection().selectedLayerIDs();
    for (int i = 0; i < list_->count() && i < static_cast<int>(shownLayers_.size()); ++i)
        list_->item(i)->setSelected(ids.contains(shownLayers_[static_cast<std::size_t>(i)]->id()));
    updateButtons();
}

// The opposite direction: collects the IDs of the selected rows and replaces the window's
// selection with them. The signal that this sets off leads back to `followSelection`, whose
// blocker ends the round there.
void LayersStrip::takeListSelection() {
    std::set<platform::Uuid> ids;
    for (int i = 0; i < list_->count() && i < static_cast<int>(shownLayers_.size()); ++i)
        if (list_->item(i)->isSelected())
            ids.insert(shownLayers_[static_cast<std::size_t>(i)]->id());
    model_.selection().setSelectedLayerIDs(std::move(ids));
    updateButtons();
}

void LayersStrip::updateButtons() {
    delete_->setEnabled(model_.canDeleteLayers());
    duplicate_->setEnabled(model_.canDuplicateLayer());
}

}  // namespace penloom
