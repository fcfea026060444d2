/*
 * Builds a dialog in which the options of a plot job are edited between the loading of the
 * settings and Send. The first show starts the load; the model's `changed` signal runs
 * `showState`, which picks one of three pages and then calls `showOptions` to copy the options
 * into the widgets. Edits travel the other way: check boxes go through `toggled`, while the speed
 * rows write straight into `model_.overrides()`. The pages and the footer must be built before
 * `showState` first runs, since it uses their widgets directly.
 */
#include "Penloom/sending/InkrelaySendSheet.h"

#include "OrvaneCore/ui/style/Icons.h"
#include "OrvaneCore/ui/style/PaletteColors.h"
#include "OrvaneCore/ui/style/TextStyle.h"
#include "OrvaneCore/ui/window/ScreenFit.h"
#include "Penloom/sending/InkrelayLogoHeader.h"
#include "Penloom/sending/IntegerSliderRow.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QUrl>

namespace penloom {
using namespace orvane;
namespace {

constexpr QSize kSheetSize(560, 570);
constexpr int kContentPadding = 20;
constexpr QColor kWarningColor(0xE0, 0x7B, 0x00);
constexpr double kWarningFillOpacity = 0.12;
constexpr int kIconSide = 16;

// The values are indexes into `pages_`, so their order must match the order in which the
// constructor fills that array.
enum Page { loadingPage, failedPage, loadedPage };

QFrame* divider() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    followPalette(*line, QPalette::WindowText, colors::System::separator);
    return line;
}

QLabel* warningSymbol() {
    auto* symbol = new QLabel;
    symbol->setPixmap(icon("warning", kWarningColor).pixmap(kIconSide, kIconSide));
    symbol->setAlignment(Qt::AlignTop);
    return symbol;
}

QVBoxLayout* column(int spacing) {
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins({});
    layout->setSpacing(spacing);
    return layout;
}

// `setLayout` makes the new widget the parent of everything in the layout. The page builders
// create their widgets without a parent and rely on this for ownership.
QWidget* inWidget(QLayout* layout) {
    auto* widget = new QWidget;
    widget->setLayout(layout);
    return widget;
}

}  // namespace

// Members are initialised in the order of their declaration, so `hostname_` copies the hostname
// before `model_` moves it away. Declaring `model_` first would leave `hostname_` with a
// moved-from string.
InkrelaySendSheet::InkrelaySendSheet(std::shared_ptr<const PenloomDocument> document, std::string hostname,
                                     std::string apiKey, double exportResolutionMM, SendHandler onSend,
                                     QWidget* parent)
    : QDialog(parent), document_(std::move(document)), hostname_(hostname), onSend_(std::move(onSend)),
      model_(std::move(hostname), std::move(apiKey), exportResolutionMM) {
    setWindowTitle(localizedText("InkrelaySend.modalTitle"));
    // The design's size, less height where the screen has less: the body scrolls.
    setFixedWidth(kSheetSize.width());
    setMaximumHeight(kSheetSize.height());
    resize(kSheetSize);

    // Only the page of the state is shown, so that the area scrolls only for a page that needs it.
    pages_ = {makeLoadingPage(), makeFailedPage(), makeLoadedPage()};
    auto* stack = column(0);
    for (QWidget* page : pages_)
        stack->addWidget(page);
    // Takes up the height left below a short page, which would otherwise be spread out over the
    // whole area.
    stack->addStretch();
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(inWidget(stack));

    auto* layout = column(0);
    setLayout(layout);
    layout->addWidget(new InkrelayLogoHeader(localizedText("InkrelaySend.modalTitle")));
    layout->addWidget(divider());
    layout->addWidget(scroll, 1);
    layout->addWidget(divider());
    layout->addWidget(makeFooter());

    // Both handlers use `this`. `connections_` is the last member declared, so it is destroyed
    // before the model and the document pointer.
    connections_.push_back(model_.changed.connect([this] { showState(); }));
    connections_.push_back(document_->changed.connect([this] { showOptions(); }));
    // No signal has arrived yet, so this call sets the first page, the state of Send and the first
    // values of the toggles and speed rows.
    showState();
    orvane::fitToScreen(*this);
}

InkrelaySendSheet::~InkrelaySendSheet() = default;

QWidget* InkrelaySendSheet::makeLoadingPage() {
    auto* progress = new QProgressBar;
    // A range of 0 to 0 makes the bar a busy indicator, as the load reports no measurable
    // progress.
    progress->setRange(0, 0);
    progress->setTextVisible(false);
    progress->setFixedWidth(48);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(progress);
    row->addWidget(new QLabel(localizedText("InkrelaySend.connecting")));
    row->addStretch();
    auto* page = column(0);
    page->setContentsMargins(QMargins() + kContentPadding);
    page->addLayout(row);
    return inWidget(page);
}

QWidget* InkrelaySendSheet::makeFailedPage() {
    failure_ = new QLabel;
    failure_->setWordWrap(true);
    failure_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    retry_ = new QPushButton(localizedText("InkrelaySend.retry"));
    // Push buttons in a dialog are auto-default and would answer Return while focused. Clearing
    // that here and on the browser and cancel buttons leaves Return to Send.
    retry_->setAutoDefault(false);
    connect(retry_, &QPushButton::clicked, this, [this] { model_.loadSettings(); });

    auto* message = new QHBoxLayout;
    message->addWidget(warningSymbol());
    message->addWidget(failure_, 1);
    auto* page = column(12);
    page->setContentsMargins(QMargins() + kContentPadding);
    page->addLayout(message);
    page->addWidget(retry_, 0, Qt::AlignLeading);
    return inWidget(page);
}

// Creates the box and registers it in `toggles_`, from which `showOptions` refreshes it and
// `toggle` finds it. The entry keeps only a view of the key, so the key must outlive the sheet, as
// the string literals passed here do.
QCheckBox* InkrelaySendSheet::makeToggle(std::string_view key, bool InkrelayJobOptions::*field) {
    auto* box = new QCheckBox(localizedText(key));
    toggles_.push_back({key, field, box});
    connect(box, &QCheckBox::toggled, this, [this, field](bool isOn) { toggled(field, isOn); });
    return box;
}

QWidget* InkrelaySendSheet::makeLoadedPage() {
    auto* page = column(24);
    page->setContentsMargins(QMargins() + kContentPadding);

    auto* start = column(8);
    start->addWidget(makeToggle("InkrelaySend.autoPlotLabel", &InkrelayJobOptions::autoPlot));
    warning_ = new QLabel(localizedText("InkrelaySend.calibrationWarning"));
    warning_->setWordWrap(true);
    warning_->setFont(fontFor(TextStyle::subheadline));
    auto* warningRow = new QHBoxLayout;
    warningRow->setContentsMargins(10, 10, 10, 10);
    warningRow->addWidget(warningSymbol());
    warningRow->addWidget(warning_, 1);
    auto* warningBox = new QFrame;
    // The style sheet selects by this name, so that the fill and the rounded corners apply to the
    // box and not to the labels inside it.
    warningBox->setObjectName("calibrationWarning");
    warningBox->setLayout(warningRow);
    const QColor fill = withOpacity(kWarningColor, kWarningFillOpacity);
    warningBox->setStyleSheet(QStringLiteral("#calibrationWarning { background: rgba(%1, %2, %3, %4); border-radius: 8px; }")
                                  .arg(fill.red())
                                  .arg(fill.green())
                                  .arg(fill.blue())
                                  .arg(fill.alphaF()));
    start->addWidget(warningBox);
    page->addLayout(start);

    auto* optimize = column(8);
    QCheckBox* header = makeToggle("InkrelaySend.optimizeHeader", &InkrelayJobOptions::optimizeSvg);
    header->setFont(boldFontFor(TextStyle::headline));
    optimize->addWidget(header);
    auto* steps = column(6);
    steps->setContentsMargins(20, 0, 0, 0);
    steps->addWidget(makeToggle("InkrelaySend.optimizeLinemerge", &InkrelayJobOptions::optimizeSvgLinemerge));
    steps->addWidget(makeToggle("InkrelaySend.optimizeLinesimplify", &InkrelayJobOptions::optimizeSvgLinesimplify));
    steps->addWidget(makeToggle("InkrelaySend.optimizeLinesort", &InkrelayJobOptions::optimizeSvgLinesort));
    steps->addWidget(makeToggle("InkrelaySend.optimizeReloop", &InkrelayJobOptions::optimizeSvgReloop));
    optimize->addLayout(steps);
    page->addLayout(optimize);

    auto* job = column(8);
    job->addWidget(makeLabel(localizedText("InkrelaySend.jobHeader"), TextStyle::headline));
    job->addWidget(makeToggle("InkrelaySend.pauseBetweenLayersLabel", &InkrelayJobOptions::pauseBetweenLayers));
    job->addWidget(makeToggle("InkrelaySend.pauseAfterJobLabel", &InkrelayJobOptions::pauseAfterJob));
    job->addWidget(makeToggle("InkrelaySend.deleteOnCompleteLabel", &InkrelayJobOptions::deleteOnComplete));
    page->addLayout(job);

    auto* speed = column(12);
    speed->addWidget(makeLabel(localizedText("InkrelaySend.speedHeader"), TextStyle::headline));
    const struct {
        std::string_view key;
        std::int64_t InkrelayJobOptions::*field;
        platform::ClosedRange<std::int64_t> range;
    } rows[] = {{"InkrelaySend.speedPendownLabel", &InkrelayJobOptions::speedPendown, InkrelaySendModel::kSpeedRange},
                {"InkrelaySend.speedPenupLabel", &InkrelayJobOptions::speedPenup, InkrelaySendModel::kSpeedRange},
                {"InkrelaySend.accelerationLabel", &InkrelayJobOptions::acceleration,
                 InkrelaySendModel::kAccelerationRange}};
    for (const auto& row : rows) {
        // The 0 lasts only until the constructor's `showState`, which puts the model's value into
        // the row before the sheet is shown.
        auto* slider = new IntegerSliderRow(localizedText(row.key), 0, row.range);
        // The member pointer is captured by value because `rows` is gone once this method returns.
        // No refresh follows, as the row already shows the value it reports.
        slider->onChange = [this, field = row.field](std::int64_t value) { model_.overrides().*field = value; };
        // The position in `speedRows_` is the row's only identity: `showOptions` pairs it with its
        // own list of speeds, so both lists must keep the order pen-down, pen-up, acceleration.
        speedRows_.push_back(slider);
        speed->addWidget(slider);
    }
    page->addLayout(speed);
    return inWidget(page);
}

QWidget* InkrelaySendSheet::makeFooter() {
    auto* browser = new QPushButton(localizedText("InkrelaySend.openInBrowser"));
    browser->setAutoDefault(false);
    connect(browser, &QPushButton::clicked, this, [this] {
        // Without an address the click does nothing.
        if (const auto url = model_.browserURL())
            QDesktopServices::openUrl(QUrl(QString::fromStdString(*url)));
    });
    auto* cancel = new QPushButton(localizedText("InkrelaySend.cancel"));
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    send_ = new QPushButton(localizedText("InkrelaySend.send"));
    send_->setDefault(true);
    connect(send_, &QPushButton::clicked, this, [this] {
        // `showState` already disables the button outside the loaded state; the check holds the
        // same rule at the moment of the click.
        if (model_.loadState() != InkrelaySendModel::LoadState::loaded)
            return;
        // Copied before `accept`, which runs `done` and so calls into the model. The handler is
        // called last, with the options as they stood at the click, after the dialog has been
        // accepted.
        const InkrelayJobOptions overrides = model_.overrides();
        accept();
        if (onSend_)
            onSend_(overrides);
    });

    auto* row = new QHBoxLayout;
    row->setContentsMargins(20, 12, 20, 12);
    row->setSpacing(12);
    row->addWidget(browser);
    row->addStretch();
    row->addWidget(cancel);
    row->addWidget(send_);
    return inWidget(row);
}

// Searches by label key and returns null for a key that no toggle was made with.
QCheckBox* InkrelaySendSheet::toggle(std::string_view labelKey) const {
    const auto found = std::ranges::find(toggles_, labelKey, &Toggle::key);
    return found == toggles_.end() ? nullptr : found->box;
}

// The optimize header and its four steps go through the setters of the options, the other flags
// are written directly. All the boxes are then refreshed from the options, so they also show what
// a setter did to flags other than the clicked one.
void InkrelaySendSheet::toggled(bool InkrelayJobOptions::*field, bool isOn) {
    InkrelayJobOptions& overrides = model_.overrides();
    if (field == &InkrelayJobOptions::optimizeSvg)
        overrides.setOptimizeSvg(isOn);
    else if (field == &InkrelayJobOptions::optimizeSvgLinemerge || field == &InkrelayJobOptions::optimizeSvgLinesimplify ||
             field == &InkrelayJobOptions::optimizeSvgLinesort || field == &InkrelayJobOptions::optimizeSvgReloop)
        overrides.setOptimizeStep(field, isOn);
    else
        overrides.*field = isOn;
    showOptions();
}

void InkrelaySendSheet::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // `exchange` returns the old flag, so only the first show loads. Hiding and showing the sheet
    // again keeps the user's changes; Retry calls the model directly and is not held back by the
    // flag.
    if (!std::exchange(hasLoaded_, true))
        model_.loadSettings();
}

void InkrelaySendSheet::done(int result) {
    // `accept` and `reject` both end here, so Send, Cancel, Escape and the window's close button
    // all cancel a running load.
    model_.cancelLoad();
    QDialog::done(result);
}

void InkrelaySendSheet::showState() {
    using State = InkrelaySendModel::LoadState;
    const State state = model_.loadState();
    // Anything other than loading or failed counts as loaded. For a failed load `current` is 1, so
    // only `pages_[1]`, with the message and Retry, is visible.
    const int current = state == State::loading ? loadingPage : state == State::failed ? failedPage : loadedPage;
    for (std::size_t i = 0; i < pages_.size(); ++i)
        pages_[i]->setVisible(static_cast<int>(i) == current);
    failure_->setText(QString::fromStdString(model_.failureMessage()));
    send_->setEnabled(state == State::loaded);
    showOptions();
}

void InkrelaySendSheet::showOptions() {
    const InkrelayJobOptions& overrides = model_.overrides();
    for (const Toggle& toggle : toggles_) {
        // Without the blocker `setChecked` would emit `toggled`, which writes to the model and
        // calls this method again in the middle of the loop.
        const QSignalBlocker blocker(toggle.box);
        toggle.box->setChecked(overrides.*toggle.field);
    }
    // The steps can be changed only while optimizing is on. The result of `toggle` is used without
    // a null check, so these keys must stay the same as those in `makeLoadedPage`.
    for (const auto key : {"InkrelaySend.optimizeLinemerge", "InkrelaySend.optimizeLinesimplify",
                           "InkrelaySend.optimizeLinesort", "InkrelaySend.optimizeReloop"})
        toggle(key)->setEnabled(overrides.optimizeSvg);
    const std::int64_t InkrelayJobOptions::*speeds[] = {&InkrelayJobOptions::speedPendown,
                                                         &InkrelayJobOptions::speedPenup,
                                                         &InkrelayJobOptions::acceleration};
    for (std::size_t i = 0; i < speedRows_.size(); ++i)
        if (speedRows_[i]->value() != overrides.*speeds[i])
            speedRows_[i]->setValue(overrides.*speeds[i]);
    // The label's parent is the tinted box, so the symbol and the fill disappear with the text.
    // The answer depends on the document too, which is why its `changed` signal leads here.
    warning_->parentWidget()->setVisible(model_.showsCalibrationWarning(document_->model()));
}

}  // namespace penloom
