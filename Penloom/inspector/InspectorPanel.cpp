/*
 * Lays out the column once in the constructor and afterwards changes just two things: the view in
 * the scroll area and the look of the tab buttons. `selectTab` is the one place that replaces the
 * view, and it keeps `selectedTab_` and `tabView_` in step. Changes of the selection or the
 * document only refresh the buttons through `updateTabButtons`; they never rebuild the view from
 * here.
 */
#include "Penloom/inspector/InspectorPanel.h"

#include "OrvaneCore/ui/style/Icons.h"
#include "Penloom/inspector/LayersStrip.h"
#include "Penloom/inspector/PageTab.h"
#include "Penloom/inspector/PatternTab.h"
#include "Penloom/inspector/StyleTab.h"
#include "Penloom/widgets/Divider.h"
#include "Penloom/widgets/FocusOrder.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QScrollArea>
#include <QToolButton>

namespace penloom {

InspectorPanel::InspectorPanel(DocumentEditor& editor, DocumentSelection& selection, QWidget* parent)
    : QWidget(parent), editor_(editor), selection_(selection), strip_(new LayersStrip(editor, selection)),
      scroll_(new QScrollArea) {
    setFixedWidth(kWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(strip_);
    column->addWidget(horizontalDivider());

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 0, 4, 0);
    bar->setSpacing(0);
    for (const InspectorTab tab : platform::allCases<InspectorTab>()) {
        auto* button = new QToolButton;
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize(QSize(16, 16));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        QFont caption = button->font();
        // A caption of 10 points becomes one of 8.5.
        caption.setPointSizeF(caption.pointSizeF() * 0.85);
        button->setFont(caption);
        connect(button, &QToolButton::clicked, this, [this, tab] { selectTab(tab); });
        // The enumerator's value is the index, here and in `tabSymbols_`, so the values must stay
        // within 0 to 2; a fourth tab needs both arrays enlarged.
        tabButtons_[static_cast<std::size_t>(tab)] = button;
        bar->addWidget(button);
    }
    column->addLayout(bar);
    column->addWidget(horizontalDivider());

    // The view takes the width of the viewport. With the horizontal bar switched off, whatever is
    // wider than that is cut off.
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(scroll_, 1);

    connections_.push_back(selection_.selectedLayerIDsChanged.connect([this] { updateTabButtons(); }));
    connections_.push_back(editor_.document()->changed.connect([this] { updateTabButtons(); }));
    selectedTab_ = InspectorTab::output;  // so that the first selection builds its view
    selectTab(InspectorTab::pattern);
}

InspectorPanel::~InspectorPanel() = default;

QToolButton& InspectorPanel::tabButton(InspectorTab tab) const {
    return *tabButtons_[static_cast<std::size_t>(tab)];
}

// The cast relies on `selectTab` having set the tab and its view together.
PatternTab* InspectorPanel::patternTab() const {
    return selectedTab_ == InspectorTab::pattern ? static_cast<PatternTab*>(tabView_) : nullptr;
}

void InspectorPanel::selectTab(InspectorTab tab) {
    // A click on the tab already shown has just toggled its checkable button off, so the buttons
    // are updated even though the view stays.
    if (tab == selectedTab_ && tabView_) {
        updateTabButtons();
        return;
    }
    selectedTab_ = tab;
    // The old view may have sent the click that got here, so it goes once control has returned to the event loop;
    // until then it stays the panel's, so that it goes with the panel at the latest, never outliving the document.
    if (QWidget* old = scroll_->takeWidget()) {
        old->hide();
        old->setParent(this);
        old->deleteLater();
    }
    switch (tab) {
    case InspectorTab::pattern:
        tabView_ = new PatternTab(editor_, selection_);
        break;
    case InspectorTab::output:
        tabView_ = new StyleTab(editor_, selection_);
        break;
    case InspectorTab::document:
        tabView_ = new PageTab(editor_);
        break;
    }
    scroll_->setWidget(tabView_);
    // Has to follow `setWidget`, so that the new view's widgets are already within the panel when
    // the order is worked out.
    orderFocusByLayout(*this);
    updateTabButtons();
}

void InspectorPanel::updateTabButtons(bool redraws) {
    // Without a single selected layer the type is empty, and the titles and symbols are chosen
    // without one.
    const LayerPtr layer = selection_.singleSelectedLayer(editor_.document()->model().layers);
    const std::optional<LayerType> inspected = layer ? std::optional(layer->body().type()) : std::nullopt;
    for (const InspectorTab tab : platform::allCases<InspectorTab>()) {
        QToolButton& button = tabButton(tab);
        if (const QString title = localizedText(titleKey(tab, inspected)); redraws || button.text() != title)
            button.setText(title);
        const std::string_view symbol = symbolName(tab, inspected);
        // The exchange stands first so that it runs even with `redraws`; after the `||` it would
        // be skipped and the remembered symbol could go stale. The array stores views, not copies,
        // so the text from `symbolName` must outlive the panel.
        if (std::exchange(tabSymbols_[static_cast<std::size_t>(tab)], symbol) != symbol || redraws)
            button.setIcon(orvane::icon(symbol));
        button.setChecked(tab == selectedTab_);
    }
}

bool InspectorPanel::focusNextPrevChild(bool next) {
    // Sections come and go with the layer, and their rows with its values, each new widget at the end of the
    // window's order: Tab follows the screen instead.
    orderFocusByLayout(*this);
    return QWidget::focusNextPrevChild(next);
}

void InspectorPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The buttons' slots are null until the constructor fills them, and `updateTabButtons`
    // dereferences each one.
    if (event->type() == QEvent::PaletteChange && tabButtons_[0])
        updateTabButtons(true);
}

}  // namespace penloom
