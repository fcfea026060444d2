/*
 * Builds the editing panel of one text layer and keeps it in step with the layer. Each edit copies
 * the whole config from the model, changes one field and writes the copy back; a commit then
 * closes the edit. Changes reported by the layer come back through `refresh`, which updates the
 * widgets with their signals blocked where a programmatic change would otherwise be written again.
 */
#include "Penloom/inspector/TextSection.h"

#include "OrvaneCore/ui/bridge/QtText.h"
#include "Penloom/inspector/LayerSplitSection.h"
#include "Penloom/inspector/ResettableSectionHeader.h"
#include "Penloom/inspector/SectionSpacing.h"
#include "Penloom/inspector/TextLayoutControls.h"
#include "Penloom/inspector/TextSectionRows.h"
#include "Penloom/inspector/TextShapeControls.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStandardItemModel>

namespace penloom {
namespace {

/// The editor's height limits, in points.
constexpr int kEditorMinHeight = 80;
constexpr int kEditorMaxHeight = 220;

}  // namespace

// `model_` is declared before the widgets and so is built first, which the shape and layout groups
// need because they take a reference to it. The widgets start without a parent and are adopted by
// the layouts below.
TextSection::TextSection(LayerPtr layer, PatternEditProtocol& protocol, QWidget* parent)
    : QWidget(parent), model_(std::move(layer), protocol),
      textHeader_(new ResettableSectionHeader(localizedText("Inspector.Pattern.textSectionHeader"), {},
                                              [this] { model_.resetFont(StrokeFontCatalog::fromSettings()); })),
      editor_(new QPlainTextEdit), fontPicker_(new QComboBox), shape_(new TextShapeControls(model_)),
      layout_(new TextLayoutControls(model_)) {
    // The split section has the inset of a section of its own, as under a pattern's sections.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* column = new QVBoxLayout;
    setSectionMargins(*column);
    column->setSpacing(8);
    outer->addLayout(column);
    column->addWidget(textHeader_);
    editor_->setMinimumHeight(kEditorMinHeight);
    editor_->setMaximumHeight(kEditorMaxHeight);
    // Tab moves on to the next control instead of entering a tab character, so it also leads to
    // the commit made on focus loss.
    editor_->setTabChangesFocus(true);
    // Filled before `textChanged` is connected, so showing the stored text is not taken for an
    // edit.
    editor_->setPlainText(orvane::toQt(model_.config().text));
    editor_->installEventFilter(this);
    column->addWidget(editor_);
    fillFontPicker();
    column->addWidget(text_rows::labelled("Inspector.Pattern.textFontLabel", fontPicker_));
    addSectionHeader(*column, shape_);
    addSectionHeader(*column, layout_);
    outer->addWidget(new LayerSplitSection(model_.layer(), protocol.editor()));
    outer->addStretch(1);
    setVisible(model_.isShown());

    // Writes at each change without a commit; `eventFilter` commits once the editor loses the
    // focus.
    connect(editor_, &QPlainTextEdit::textChanged, this, [this] {
        TextConfig next = model_.config();
        next.text = editor_->toPlainText().toStdString();
        model_.write(std::move(next));
    });
    // `activated` reports only the user's choices, so `showFont` can move the selection without
    // landing here. Category headings carry -1 and are turned away by the range check.
    connect(fontPicker_, &QComboBox::activated, this, [this](int index) {
        const int font = fontPicker_->itemData(index).toInt();
        if (font < 0 || font >= static_cast<int>(fonts_.size()))
            return;
        TextConfig next = model_.config();
        next.font = fonts_[static_cast<std::size_t>(font)];
        model_.write(std::move(next));
        model_.commit();
    });
    // The signal below tells only of later changes, so the present state is set by hand.
    textHeader_->setAmbientBusy(model_.layer()->isWorking());
    connections_.push_back(model_.layer()->changed.connect([this](LayerChange change) {
        if (change == LayerChange::body)
            refresh();
        else if (change == LayerChange::isWorking)
            textHeader_->setAmbientBusy(model_.layer()->isWorking());
    }));
}

TextSection::~TextSection() = default;

void TextSection::fillFontPicker() {
    const QSignalBlocker blocker(fontPicker_);
    fontPicker_->clear();
    fonts_.clear();
    // If the cast gives null, the headings stay enabled, but choosing one still has no effect
    // because of its -1.
    auto* items = qobject_cast<QStandardItemModel*>(fontPicker_->model());
    for (const StrokeFontCatalog::Group& group : StrokeFontCatalog::fromSettings().enabledEntriesByCategory()) {
        fontPicker_->addItem(orvane::toQt(displayName(group.category)), -1);
        if (items)
            items->item(fontPicker_->count() - 1)->setEnabled(false);
        for (const StrokeFontEntry& entry : group.entries) {
            // The item data is an index into `fonts_`, not the row. With categories of two fonts
            // and one font, the rows carry -1, 0, 1, -1, 2, so row 4 stands for `fonts_[2]`.
            fontPicker_->addItem(orvane::toQt(entry.name), static_cast<int>(fonts_.size()));
            fonts_.push_back(entry.identifier);
        }
    }
    showFont();
}

void TextSection::showFont() {
    const QSignalBlocker blocker(fontPicker_);
    const StrokeFontIdentifier font = model_.config().font;
    // A font that is not among the enabled entries leaves the picker with no selection; the stored
    // font is not changed.
    const auto found = std::ranges::find(fonts_, font);
    fontPicker_->setCurrentIndex(
        found == fonts_.end() ? -1 : fontPicker_->findData(static_cast<int>(found - fonts_.begin())));
}

void TextSection::refresh() {
    setVisible(model_.isShown());
    if (!model_.isShown())
        return;
    const QString text = orvane::toQt(model_.config().text);
    // Setting the text again would reset the cursor and the undo history, so equal text is left
    // alone, as when the change came from this editor.
    if (editor_->toPlainText() != text) {
        const QSignalBlocker blocker(editor_);
        editor_->setPlainText(text);
    }
    showFont();
    shape_->refresh();
    layout_->refresh();
}

bool TextSection::eventFilter(QObject* watched, QEvent* event) {
    // Only watches: the base call returns false, so the editor still handles the event itself.
    if (watched == editor_ && event->type() == QEvent::FocusOut)
        model_.commit();
    return QWidget::eventFilter(watched, event);
}

}  // namespace penloom
