/*
 * Edits a layer's text configuration and keeps its text box fitted to the text. A write goes
 * through `store`, which notes where the edit began, takes the snapshot and hands the
 * configuration to the editor. When the text of a straight or waving layout changes, `startFit`
 * measures a copy in the background and `applyFit` stores the result only if the layer still holds
 * that copy. `commit` completes a pending measuring first and then closes the edit under a name
 * derived from its start and end. The resets change one group of fields, store and commit.
 */
#include "Penloom/inspector/model/TextSectionModel.h"

#include "Penloom/text/TextEngine.h"
#include "platform/system/BackgroundWork.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace penloom {
namespace {

// Page sizes are in points, 72 to the inch of 25.4 mm: a width of 612 points gives 215.9 mm.
constexpr double kMMPerPoint = 25.4 / 72;

// Rounds up, not to the nearest, so that a box does not end up narrower or lower than the text
// measured: 12.31 becomes 12.4.
double roundedUpToTenth(double value) {
    return std::ceil(10 * value) / 10;
}

// The resets take their values from the first preset, so the list of presets must not be empty.
const TextConfig& preset() {
    return TextConfig::presets().front();
}

}  // namespace

TextSectionModel::TextSectionModel(LayerPtr layer, PatternEditProtocol& protocol)
    : layer_(std::move(layer)), protocol_(protocol) {
    if (const TextConfig* text = layer_->body().text())
        captured_ = *text;
}

TextSectionModel::~TextSectionModel() {
    cancelFit();
}

bool TextSectionModel::isShown() const {
    return layer_->body().text() != nullptr;
}

// Reading also refreshes `captured_`, which is why that field is mutable. When the body stops
// being a text, the last configuration seen here or stored is still returned.
TextConfig TextSectionModel::config() const {
    if (const TextConfig* text = layer_->body().text())
        captured_ = *text;
    return captured_;
}

platform::Size TextSectionModel::pageLimitsMM() const {
    const platform::Rect drawable = protocol_.editor().document()->model().page.drawableRect();
    return {drawable.width * kMMPerPoint, drawable.height * kMMPerPoint};
}

// Works on a copy and reads nothing from the model, so it can run on a background thread. For
// lines the order matters: the width is settled first, because the height follows from where the
// lines wrap.
TextConfig TextSectionModel::fitted(TextConfig config, platform::Size limitsMM, bool widen) {
    if (config.textLayout == TextLayout::arc) {
        if (const std::optional<platform::Size> box = TextEngine(config).arcBoxSizeMM()) {
            // A limit of 0 or less means no limit; otherwise each side is cut to the page on its
            // own.
            const auto within = [](double side, double limit) { return limit > 0 ? std::min(side, limit) : side; };
            config.wrapWidthMM = roundedUpToTenth(within(box->width, limitsMM.width));
            config.boxHeightMM = roundedUpToTenth(within(box->height, limitsMM.height));
        }
        return config;
    }
    const double widest = TextEngine(config).maxLineWidthMM();
    // This step tightens the box around the widest line and leaves at least 1 mm. With a wrap
    // width of 80 and a widest line of 43.21 the width becomes 43.3; empty text measuring 0 keeps
    // its width.
    if (widest > 0)
        config.wrapWidthMM = roundedUpToTenth(std::max(1.0, std::min(widest, config.wrapWidthMM)));
    const double fitting = TextEngine::fittingWrapWidth(config, limitsMM.height, limitsMM.width);
    if (config.wrapWidthMM < fitting)
        config.wrapWidthMM = roundedUpToTenth(fitting);
    config.boxHeightMM = roundedUpToTenth(TextEngine(config).textHeightMM());
    if (!widen)
        return config;
    // With wrapping off, the widest line is the widest whole paragraph, the width at which no line
    // would need to wrap.
    TextConfig unwrapped = config;
    unwrapped.wrapMode = TextWrapMode::none;
    const double widestParagraph = std::min(limitsMM.width, roundedUpToTenth(TextEngine(unwrapped).maxLineWidthMM()));
    if (config.wrapWidthMM < widestParagraph) {
        // A width held by the page keeps the page's width exactly.
        config.wrapWidthMM = widestParagraph;
        // The wider box may wrap into fewer lines, so the height measured above no longer holds.
        config.boxHeightMM = roundedUpToTenth(TextEngine(config).textHeightMM());
    }
    return config;
}

void TextSectionModel::write(TextConfig next) {
    if (!isShown())
        return;
    const TextConfig current = config();
    // While a measuring is pending, a write that leaves the text alone, such as one of line
    // spacing, must start it anew: the layer will no longer equal what is being measured, and the
    // old result would be dropped.
    const bool fits = !isCircular(next.textLayout) && (fit_ || next.text != current.text);
    if (!fits)
        cancelFit();
    // A write that changes the width or height itself is taken as the user's box, so the arc is
    // not fitted over it.
    const bool keepsBox = next.wrapWidthMM == current.wrapWidthMM && next.boxHeightMM == current.boxHeightMM;
    const bool fitsArc = next.textLayout == TextLayout::arc && keepsBox &&
                         (current.textLayout != TextLayout::arc || next.sizeMM != current.sizeMM);
    // Both branches leave `next` intact, since it is copied here, and `startFit` can still take it
    // below. It has to equal what was stored, or `applyFit` would refuse the result.
    store(fitsArc ? fitted(next, pageLimitsMM(), false) : next);
    if (fits)
        startFit(std::move(next));
}

void TextSectionModel::startFit(TextConfig measured) {
    cancelFit();
    fit_ = PendingFit{.measured = std::make_shared<const TextConfig>(std::move(measured))};
    // The page limits are read here, on the main thread, and go along by value. The completion
    // captures `this`, so the destructor has to cancel the token.
    platform::runInBackground(
        fit_->token, [measured = fit_->measured, limits = pageLimitsMM()] { return fitted(*measured, limits, true); },
        [this, measured = fit_->measured](const TextConfig& fit) {
            fit_.reset();
            applyFit(*measured, fit);
        });
}

void TextSectionModel::applyFit(const TextConfig& measured, const TextConfig& fit) {
    // A newer text, an undo or another editor has changed the layer since.
    if (!isShown() || config() != measured || fit == measured)
        return;
    // Must be asked before `store`, which opens an edit itself. If the edit was already closed, no
    // later commit is due, so the fit closes its own step.
    const bool wasEditing = protocol_.isEditing(*layer_);
    store(fit);
    if (!wasEditing)
        protocol_.commitEdit(*layer_, editActionKey(editStart_, config()));
}

void TextSectionModel::finishFit() {
    if (!fit_)
        return;
    // Keeps the measured configuration alive, because `cancelFit` destroys the pending record that
    // holds it.
    const std::shared_ptr<const TextConfig> measured = fit_->measured;
    cancelFit();
    applyFit(*measured, fitted(*measured, pageLimitsMM(), true));
}

void TextSectionModel::cancelFit() {
    if (fit_)
        fit_->token.cancel();
    fit_.reset();
}

// The first group that differs gives the name, so a text change that also resized the box is still
// "Undo.changeText".
std::string_view TextSectionModel::editActionKey(const TextConfig& before, const TextConfig& after) {
    if (before.text != after.text)
        return "Undo.changeText";
    if (before.font != after.font)
        return "Undo.changeTextFont";
    // A new shape may fit the box as well; the box alone is the Layout group's or the canvas's.
    const auto shape = [](const TextConfig& c) {
        return std::tie(c.textLayout, c.arcSweepDegrees, c.arcFlipped, c.spiralSpacing, c.spiralFlipped,
                        c.waveAmplitude, c.waveCount, c.waveFollow);
    };
    if (shape(before) != shape(after))
        return "Undo.changeTextShape";
    if (before.horizontalAlignment != after.horizontalAlignment || before.verticalAlignment != after.verticalAlignment)
        return "Undo.changeTextAlignment";
    TextConfig sameBox = after;
    // Puts the old box into the new configuration; if the two are then equal, nothing but the box
    // changed.
    sameBox.wrapWidthMM = before.wrapWidthMM;
    sameBox.boxHeightMM = before.boxHeightMM;
    return sameBox == before ? "Undo.changeTextBox" : "Undo.changeTextLayout";
}

void TextSectionModel::store(TextConfig next) {
    // Only the first write of an edit sets the start, and it must do so before the snapshot opens
    // the edit. Otherwise the name would cover just the last write.
    if (!protocol_.isEditing(*layer_))
        editStart_ = config();
    protocol_.captureSnapshot(layer_);
    captured_ = next;
    protocol_.editor().setTextConfig(layer_, std::move(next));
}

void TextSectionModel::commit() {
    // The fit has to come before the commit so that it still lands in the open edit.
    finishFit();
    protocol_.commitEdit(*layer_, editActionKey(editStart_, config()));
}

void TextSectionModel::resetFont(const StrokeFontCatalog& catalog) {
    if (!isShown())
        return;
    // Settles a pending fit before the configuration is read. Left until `commit`, it would be
    // dropped, because the font stored here makes the layer differ from what was measured.
    finishFit();
    TextConfig next = config();
    const std::optional<StrokeFontEntry> entry = catalog.defaultEntry();
    next.font = entry ? entry->identifier : preset().font;
    store(std::move(next));
    commit();
}

void TextSectionModel::resetShape() {
    if (!isShown())
        return;
    finishFit();
    TextConfig next = config();
    next.textLayout = preset().textLayout;
    next.arcSweepDegrees = preset().arcSweepDegrees;
    next.arcFlipped = preset().arcFlipped;
    next.spiralSpacing = preset().spiralSpacing;
    next.spiralFlipped = preset().spiralFlipped;
    next.waveAmplitude = preset().waveAmplitude;
    next.waveCount = preset().waveCount;
    next.waveFollow = preset().waveFollow;
    // Uses `store` rather than `write`, so the box keeps its size through a reset of the shape.
    store(std::move(next));
    commit();
}

void TextSectionModel::resetLayout(double fontHeightMM) {
    if (!isShown())
        return;
    // The reset fits the box itself.
    cancelFit();
    TextConfig next = config();
    next.sizeMM = fontHeightMM;
    next.letterSpacing = preset().letterSpacing;
    next.lineSpacing = preset().lineSpacing;
    next.wrapMode = preset().wrapMode;
    next.wrapWidthMM = preset().wrapWidthMM;
    // The preset's wrap width is only a starting point: for lines, `fitted` narrows it to the
    // widest line or raises it to the fitting width, but does not widen it to a whole paragraph.
    store(fitted(std::move(next), pageLimitsMM(), false));
    commit();
}

void TextSectionModel::resetAlignment() {
    if (!isShown())
        return;
    finishFit();
    TextConfig next = config();
    next.horizontalAlignment = preset().horizontalAlignment;
    next.verticalAlignment = preset().verticalAlignment;
    store(std::move(next));
    commit();
}

}  // namespace penloom
