/*
 * Builds the column of editors for one pattern layer and swaps its kind-specific part when the
 * layer's kind or configuration type changes. A pick in the kind menu or the pattern browser goes
 * through PatternKindChange to the layer and touches no widget itself. The layer's body change
 * then reaches rebuildIfNeeded, which compares kind and type with those noted at the last build
 * and either returns or replaces the editors. An undo arrives by the same route as a pick.
 */
#include "Penloom/inspector/PatternBodyEditor.h"

#include "OrvaneCore/ui/style/PaletteColors.h"
#include "Penloom/inspector/CityscapeEditor.h"
#include "Penloom/inspector/DedicatedSectionFactory.h"
#include "Penloom/inspector/ElementSection.h"
#include "Penloom/inspector/LayerSplitSection.h"
#include "Penloom/inspector/PatternKindMenu.h"
#include "Penloom/inspector/SchemaPatternSection.h"
#include "Penloom/inspector/SectionSpacing.h"
#include "Penloom/inspector/model/PatternKindChange.h"
#include "Penloom/patterns/registry/PatternConfigTypes.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

namespace penloom {

PatternBodyEditor::PatternBodyEditor(LayerPtr layer, PatternEditProtocol& protocol, RandomSource& random,
                                     DocumentSelection* selection, QWidget* parent)
    : QWidget(parent), layer_(std::move(layer)), protocol_(protocol), random_(random), selection_(selection),
      kindButton_(new QToolButton),
      kindMenu_(new QMenu(this)), editors_(new QVBoxLayout) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    kindButton_->setPopupMode(QToolButton::InstantPopup);
    kindButton_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    kindButton_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // QToolButton does not take ownership of its menu, which is why the menu was created as a
    // child of this editor.
    kindButton_->setMenu(kindMenu_);
    kindButton_->setToolTip(localizedText("Inspector.Pattern.kindMenuTooltip"));
    kindButton_->setFocusPolicy(Qt::StrongFocus);
    QFont headline = kindButton_->font();
    headline.setBold(true);
    kindButton_->setFont(headline);
    // The accent outline of the header; palette roles keep it right in light and dark.
    kindButton_->setStyleSheet("QToolButton { border: 1.5px solid palette(highlight); border-radius: 8px;"
                               " padding: 10px 14px; text-align: left; color: palette(window-text); }"
                               "QToolButton:focus { background: palette(alternate-base); }");
    auto* header = new QHBoxLayout;
    // As far above the kind's first section header as the sections stand apart.
    header->setContentsMargins(16, 12, 16, kSectionHeaderSpacing / 2);
    header->addWidget(kindButton_);
    column->addLayout(header);

    editors_->setContentsMargins(0, 0, 0, 0);
    editors_->setSpacing(0);
    // A layout of its own for the replaceable editors: later ones are appended to it and still
    // stand above the split section, which stays through every rebuild.
    column->addLayout(editors_);
    column->addWidget(new LayerSplitSection(layer_, protocol_.editor()));
    column->addStretch(1);

    buildMenu();
    rebuildIfNeeded();
    // Kind and configuration belong to the body, so other changes, such as isWorking, cannot call
    // for a rebuild.
    layerConnection_ = layer_->changed.connect([this](LayerChange change) {
        if (change == LayerChange::body)
            rebuildIfNeeded();
    });
}

PatternBodyEditor::~PatternBodyEditor() = default;

void PatternBodyEditor::buildMenu() {
    PatternKindMenu::fill(*kindMenu_,
                          [this](PatternKind kind) { PatternKindChange::changeKind(protocol_, layer_, kind); });
    kindMenu_->addSeparator();
    QAction* browse = kindMenu_->addAction(localizedText("Pattern.Browser.menuItem"), this,
                                           &PatternBodyEditor::openPatternBrowser);
    browse->setObjectName("browsePatterns");
}

void PatternBodyEditor::openPatternBrowser() {
    // The callback reaches the layer and protocol through this editor, so the request is held in a
    // member and shares the editor's lifetime.
    browserRequest_ = PatternBrowserSession::shared().openWindow([this](PatternKind kind, std::int64_t presetIndex) {
        PatternKindChange::applyBrowserPick(protocol_, layer_, kind, presetIndex);
    });
}

void PatternBodyEditor::rebuildIfNeeded() {
    const PatternBody* pattern = layer_->body().pattern();
    const std::optional<PatternKind> kind = pattern ? std::optional(pattern->kind) : std::nullopt;
    // The button is titled whenever the kind is noted below, so only another kind retitles it.
    if (kind != builtKind_)
        kindButton_->setText(pattern ? orvane::toQt(localizedName(pattern->kind)) : QString());
    const PatternConfig* config = pattern ? pattern->config.get() : nullptr;
    // Noted beside the kind, so that a configuration of another type gets new editors even under
    // the same kind. Null stands for no configuration.
    const std::type_info* type = config ? &typeid(*config) : nullptr;
    // The last condition tells a missing editor from one that is not wanted. If the factory below
    // returned null, choice_ is dedicatedSection with no editor, and the next body change tries
    // again; with the choice nothing, null is the finished state.
    if (kind == builtKind_ && type == builtType_ && (kindEditor_ || choice_ == KindEditorTable::Choice::nothing))
        return;
    builtKind_ = kind;
    builtType_ = type;

    // Not deleted at once: the change may come from inside one of these editors.
    for (QWidget* old : {kindEditor_, elementSection_})
        if (old) {
            // The old widget lives on until the event loop deletes it. Hidden, it takes no room in
            // the layout, so the new editors appear in its place at once.
            old->hide();
            old->deleteLater();
        }
    kindEditor_ = nullptr;
    elementSection_ = nullptr;

    choice_ = KindEditorTable::choose(*layer_);
    switch (choice_) {
    case KindEditorTable::Choice::nothing:
        break;
    case KindEditorTable::Choice::schemaForm:
        kindEditor_ = new SchemaPatternSection(layer_, protocol_, random_);
        break;
    case KindEditorTable::Choice::dedicatedSection:
        // Dereferencing kind requires the layer to have a pattern. Of the editors built here, this
        // one alone receives the selection, which may be null.
        kindEditor_ = DedicatedSectionFactory::make(*kind, layer_, protocol_, random_, selection_);
        break;
    case KindEditorTable::Choice::cityscapeEditor:
        kindEditor_ = new CityscapeEditor(layer_, protocol_, random_);
        break;
    case KindEditorTable::Choice::placeholder: {
        auto* row = new QLabel(localizedText(KindEditorTable::kPlaceholderKey));
        row->setWordWrap(true);
        orvane::setSecondaryForeground(*row);
        row->setContentsMargins(16, 12, 16, 12);
        // The label counts as the kind's editor, so the check above finds it and the next rebuild
        // removes it like the others.
        kindEditor_ = row;
        break;
    }
    }
    if (kindEditor_)
        editors_->addWidget(kindEditor_);
    // Decided apart from choice_, so an element section can follow any kind of editor or stand
    // without one.
    if (KindEditorTable::showsElementSection(*layer_)) {
        elementSection_ = new ElementSection(layer_, protocol_, random_);
        editors_->addWidget(elementSection_);
    }
}

}  // namespace penloom
