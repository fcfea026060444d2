/*
 * Builds the pattern section for ridgelines: source rows, a block about the imported table, then
 * geometry rows. refreshContent() hands the current config to all three, and the table block
 * appears only when the config calls for it. The example is imported in place and a chosen file in
 * the background, and both end in report(), which shows a message on failure. The dialogs are
 * called through the function members set in build().
 */
#include "Penloom/inspector/RidgelinePatternSection.h"

#include "OrvaneCore/ui/bridge/QtText.h"
#include "OrvaneCore/ui/style/PaletteColors.h"
#include "Penloom/engines/multiline/RidgelineEngine.h"
#include "Penloom/inspector/SchemaParameterView.h"
#include "Penloom/inspector/WarningLabel.h"
#include "Penloom/inspector/model/RidgelineDataImport.h"
#include "Penloom/inspector/model/RidgelineSectionRows.h"
#include "Penloom/patterns/multiline/RidgelineConfig.h"
#include "Penloom/widgets/LocalizedText.h"
#include "platform/system/Bundle.h"

#include <QBoxLayout>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace penloom {

RidgelinePatternSection::RidgelinePatternSection(LayerPtr layer, DocumentEditor& editor, RandomSource& random,
                                                 QWidget* parent)
    : PatternSection(std::move(layer), editor, typeid(RidgelineConfig),
                     localizedText("Inspector.Pattern.parametersLabel"), random, parent) {
    // Both constructors call build() in their body, since it needs the frame and content area of
    // the finished base class.
    build();
}

RidgelinePatternSection::RidgelinePatternSection(LayerPtr layer, PatternEditProtocol& protocol, RandomSource& random,
                                                 QWidget* parent)
    : PatternSection(std::move(layer), protocol, typeid(RidgelineConfig),
                     localizedText("Inspector.Pattern.parametersLabel"), random, parent) {
    build();
}

RidgelinePatternSection::~RidgelinePatternSection() {
    // The completion callback of a background import captures this section, so pending imports are
    // cancelled before its members go.
    imports_.cancel();
}

void RidgelinePatternSection::build() {
    // An empty result means that the user cancelled, and importCSVFile() then does nothing.
    chooseCSVFile = [this]() -> std::optional<std::filesystem::path> {
        const QString file = QFileDialog::getOpenFileName(this, {}, {},
                                                          localizedText("Inspector.Pattern.ridgelineCSVFileFilter"));
        if (file.isEmpty())
            return std::nullopt;
        return std::filesystem::path(file.toStdString());
    };
    // exec() returns only when the box is closed, so report() waits for the user.
    showImportError = [this](const QString& fileName, const QString& message) {
        QMessageBox box(QMessageBox::Warning, localizedText("Inspector.Pattern.ridgelineImportFailedTitle"), fileName,
                        QMessageBox::Ok, this);
        box.setInformativeText(message);
        box.exec();
    };

    const PatternConfigPtr config = frame().config();
    // Without a config the view starts with no rows; refreshContent() supplies them later through
    // setDescriptors().
    sourceRows_ = new SchemaParameterView(frame().binding(),
                                          config ? RidgelineSectionRows::sourceRows(*config) : ParameterDescriptors{});
    content().addWidget(sourceRows_);

    tableBlock_ = new QWidget;
    auto* block = new QVBoxLayout(tableBlock_);
    block->setContentsMargins(0, 0, 0, 0);
    block->setSpacing(4);
    tableWarning_ = new WarningLabel;
    block->addWidget(tableWarning_);
    tableFileName_ = new QLabel;
    // File names are foreign text. Plain text keeps a name with angle brackets from being read as
    // rich text.
    tableFileName_->setTextFormat(Qt::PlainText);
    orvane::setSecondaryForeground(*tableFileName_);
    // The label's text no longer asks for width, so a long file name is shortened instead of
    // widening the inspector.
    tableFileName_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    block->addWidget(tableFileName_);
    tableShape_ = new QLabel;
    tableShape_->setTextFormat(Qt::PlainText);
    orvane::setSecondaryForeground(*tableShape_);
    QFont small = tableShape_->font();
    // Scales the label's own font, so it follows the platform's size: 13 points become about 11.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    tableShape_->setFont(small);
    block->addWidget(tableShape_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    exampleButton_ = new QPushButton(localizedText("Inspector.Pattern.ridgelineImportExampleButton"));
    csvButton_ = new QPushButton(localizedText("Inspector.Pattern.ridgelineImportCSVButton"));
    for (QPushButton* button : {exampleButton_, csvButton_}) {
        // Has an effect on macOS only.
        button->setAttribute(Qt::WA_MacSmallSize);
        buttons->addWidget(button);
    }
    connect(exampleButton_, &QPushButton::clicked, this, [this] { importExampleData(); });
    connect(csvButton_, &QPushButton::clicked, this, [this] { importCSVFile(); });
    block->addLayout(buttons);
    content().addWidget(tableBlock_);

    geometryRows_ = new SchemaParameterView(
        frame().binding(), config ? RidgelineSectionRows::geometryRows(*config) : ParameterDescriptors{});
    content().addWidget(geometryRows_);
    // Fills the table block and sets its visibility, which needs all the widgets above.
    refresh();
}

void RidgelinePatternSection::refreshContent(const PatternConfig& config) {
    // A refresh that comes before build() has made the rows is skipped; build() ends with a
    // refresh of its own.
    if (!sourceRows_)
        return;
    sourceRows_->setDescriptors(RidgelineSectionRows::sourceRows(config));
    showTable(config);
    geometryRows_->setDescriptors(RidgelineSectionRows::geometryRows(config));
}

void RidgelinePatternSection::showTable(const PatternConfig& config) {
    const bool shows = RidgelineSectionRows::showsTableBlock(config);
    tableBlock_->setVisible(shows);
    // Leaves before the cast below, which throws std::bad_cast for a config of another type.
    if (!shows)
        return;
    const RidgelineDataImport::Status status =
        RidgelineDataImport::status(dynamic_cast<const RidgelineConfig&>(config).source.asset);
    // The warning takes the place of the file name and shape: either it is visible or they are.
    tableWarning_->setVisible(status.warning.has_value());
    tableWarning_->setText(orvane::toQt(status.warning.value_or("")));
    tableFileName_->setVisible(!status.warning);
    tableShape_->setVisible(!status.warning);
    // The full name is kept because the label may hold a shortened one, from which a wider label
    // could not restore it.
    fileName_ = orvane::toQt(status.fileName);
    tableShape_->setText(orvane::toQt(status.shape));
    showFileName();
}

// Shortens the name to the label's present width and leaves the whole name in the tooltip. Cutting
// in the middle keeps the start and the extension readable. The lower bound of 40 applies while
// the label is narrower, as with a width of 0 before it is laid out.
void RidgelinePatternSection::showFileName() {
    tableFileName_->setToolTip(fileName_);
    tableFileName_->setText(
        tableFileName_->fontMetrics().elidedText(fileName_, Qt::ElideMiddle, std::max(tableFileName_->width(), 40)));
}

void RidgelinePatternSection::resizeEvent(QResizeEvent* event) {
    PatternSection::resizeEvent(event);
    // A resize may arrive before build() has made the label.
    if (tableFileName_)
        showFileName();
}

void RidgelinePatternSection::importExampleData() {
    // The import gives its result directly, so a failure is shown before this returns. The file
    // name passed along is just for the message.
    report(RidgelineDataImport::importExample(frame(), platform::Bundle::main()),
           std::filesystem::path(RidgelineDataAsset::kPulsarFilename));
}

void RidgelinePatternSection::importCSVFile() {
    // Without a chooser function this counts as a cancelled choice.
    if (const std::optional<std::filesystem::path> file = chooseCSVFile ? chooseCSVFile() : std::nullopt)
        importCSVFile(*file);
}

// Returns before the import is done. The callback keeps its own copy of the path, because the
// caller's may be gone when the result arrives.
void RidgelinePatternSection::importCSVFile(const std::filesystem::path& file) {
    RidgelineDataImport::importFileInBackground(
        frame(), file, imports_, [this, file](const std::optional<std::string>& failure) { report(failure, file); });
}

// No failure text means success, which passes silently. The message names the file without its
// folder.
void RidgelinePatternSection::report(const std::optional<std::string>& failure, const std::filesystem::path& file) {
    if (failure && showImportError)
        showImportError(orvane::toQt(file.filename().string()), orvane::toQt(*failure));
}

}  // namespace penloom
