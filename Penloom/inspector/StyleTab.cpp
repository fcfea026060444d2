/*
 * Stacks the sections that style the selected layers and decides which of them show. Changes of
 * the selection, the document, the server configuration and the settings all end in follow(),
 * which sets each section's visibility, refreshes it and replaces the masks section when the layer
 * differs. Speed defaults are fetched in the background, at most once per showing with a
 * selection. Two cancellation tokens guard the late work: one for the current fetch, one for the
 * life of the tab.
 */
#include "Penloom/inspector/StyleTab.h"

#include "OrvaneCore/ui/style/TextStyle.h"
#include "Penloom/export/plotserver/settings/SpeedDefaultsRefresh.h"
#include "Penloom/foundation/AppSettings.h"
#include "Penloom/inspector/MasksSection.h"
#include "Penloom/inspector/PlotterSpeedSection.h"
#include "Penloom/inspector/RenderStyleSection.h"
#include "Penloom/inspector/StrokeSection.h"
#include "Penloom/inspector/TransformSection.h"
#include "Penloom/widgets/LocalizedText.h"
#include "platform/system/BackgroundWork.h"

#include <QBoxLayout>
#include <QLabel>

namespace penloom {
namespace {

/// Where the masks section goes: after the hint, the stroke and the render-style section.
constexpr int kMasksIndex = 3;

}  // namespace

// The stroke and transform sections take a reference to model_, so model_ must stay declared
// before them in the class.
StyleTab::StyleTab(DocumentEditor& editor, DocumentSelection& selection, QWidget* parent)
    : QWidget(parent), editor_(editor), selection_(selection), model_(editor, selection),
      stroke_(new StrokeSection(model_)), renderStyle_(new RenderStyleSection(editor, selection)),
      transform_(new TransformSection(model_)), speed_(new PlotterSpeedSection(editor, selection)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The sections' margins keep them apart, whichever of them show.
    column->setSpacing(0);
    hint_ = new QWidget;
    auto* hintColumn = new QVBoxLayout(hint_);
    hintColumn->setContentsMargins(16, 24, 16, 24);
    QLabel* title = orvane::makeSecondaryLabel(localizedText("Inspector.noSelectionTitle"), orvane::TextStyle::headline);
    QLabel* body = orvane::makeSecondaryLabel(localizedText("Inspector.noSelectionBody"), orvane::TextStyle::footnote);
    for (QLabel* label : {title, body}) {
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        hintColumn->addWidget(label);
    }
    column->addWidget(hint_);
    column->addWidget(stroke_);
    column->addWidget(renderStyle_);
    column->addWidget(transform_);
    column->addWidget(speed_);
    column->addStretch(1);
    // Set before the first follow(), which hides the speeds and may start a fetch while there are
    // no defaults.
    speed_->setDefaults(AppSettings::inkrelaySpeedDefaults());
    connections_.push_back(selection_.selectedLayerIDsChanged.connect([this] {
        // Each model moves to the new selection before follow() reads from them; the other way
        // round, the sections would be refreshed for the old layers.
        model_.followSelection();
        renderStyle_->binding().followSelection();
        speed_->model().followSelection();
        follow();
    }));
    connections_.push_back(editor_.document()->changed.connect([this] { follow(); }));
    connections_.push_back(inkrelay_.isConfigured().onChange([this](bool) { follow(); }));
    // Settings may change on any thread.
    connections_.push_back(AppSettings::appSettingsDidChange().connect([this, lifetime = lifetime_] {
        // The token is captured by copy, so the posted block can test it after the tab is gone.
        // The test must come before any use of `this`.
        platform::MainQueue::post([this, lifetime] {
            if (lifetime.isCancelled())
                return;
            speed_->setDefaults(AppSettings::inkrelaySpeedDefaults());
            follow();
        });
    }));
    follow();
}

StyleTab::~StyleTab() {
    // Cancelled first, so that a settings block still waiting in the main queue returns without
    // touching the tab.
    lifetime_.cancel();
    speedLoad_.cancel();
    model_.commitStroke();
    model_.commitTransform();
    renderStyle_->binding().commit();
    speed_->model().commit();
}

void StyleTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // follow() asks for speed defaults only while the tab is visible, so a selection made while it
    // was hidden is caught up here.
    follow();
}

void StyleTab::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    speedLoad_.cancel();
    // Lets the next showing ask again, also when the cancelled fetch brought nothing.
    hasAskedForSpeedDefaults_ = false;
}

void StyleTab::loadSpeedDefaults() {
    if (hasAskedForSpeedDefaults_ || speed_->defaults() || !inkrelay_.isConfigured().value())
        return;
    // Set before the work starts, because follow() may run many times while the fetch is pending.
    // A fetch that fails isn't repeated until the tab is hidden or the selection becomes empty.
    hasAskedForSpeedDefaults_ = true;
    speedLoad_.cancel();
    // hideEvent() may have cancelled the last token, so each fetch gets a new one.
    speedLoad_ = platform::CancellationToken();
    // The key comes from the secret store, which may keep the caller waiting.
    platform::runInBackground(
        speedLoad_, [] { return std::pair(AppSettings::inkrelayHostname(), AppSettings::inkrelayAPIKey()); },
        [](const std::pair<std::string, std::optional<std::string>>& server) {
            // Without a key, or with an empty one, no request is made.
            if (server.second && !server.second->empty())
                refreshInkrelaySpeedDefaults(server.first, *server.second);
        });
}

void StyleTab::follow() {
    const bool anySelected = !model_.selectedLayers().empty();
    hint_->setVisible(!anySelected);
    stroke_->setVisible(model_.showsStroke());
    transform_->setVisible(anySelected);
    stroke_->refresh();
    renderStyle_->setVisible(model_.supportsRenderStyle());
    renderStyle_->refresh();
    transform_->refresh();
    const bool showsSpeeds = anySelected && inkrelay_.isConfigured().value() && speed_->defaults().has_value();
    speed_->setVisible(showsSpeeds);
    speed_->refresh();
    if (!anySelected)
        hasAskedForSpeedDefaults_ = false;
    else if (isVisible())
        loadSpeedDefaults();

    // The masks section belongs to one layer, so it is kept while that layer stays selected and
    // rebuilt otherwise. With none or several selected, `layer` is null and the old section is
    // only removed.
    const LayerPtr layer = selection_.singleSelectedLayer(editor_.document()->model().layers);
    if (masks_ && masks_->model().layer() == layer)
        return;
    if (masks_) {
        // Deletion waits for the event loop, so the old section is hidden now to keep it from
        // showing beside its successor.
        masks_->hide();
        masks_->deleteLater();
        masks_ = nullptr;
    }
    if (!layer)
        return;
    masks_ = new MasksSection(layer, editor_, selection_);
    static_cast<QVBoxLayout*>(layout())->insertWidget(kMasksIndex, masks_);
}

}  // namespace penloom
