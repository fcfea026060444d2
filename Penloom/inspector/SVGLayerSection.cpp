/*
 * Shows the SVG drawing that a layer holds and replaces it with one from another file. A click on
 * the button runs replaceSVG, which asks for a path, and then replaceSVGFile, which hands the path
 * to SVGReplacement with the edit protocol and reports the outcome through two callbacks. The
 * replacement code does not touch the labels itself: the constructor listens for body changes of
 * the layer, and refresh rereads the drawing then.
 */
#include "Penloom/inspector/SVGLayerSection.h"

#include "OrvaneCore/ui/bridge/QtText.h"
#include "OrvaneCore/ui/style/PaletteColors.h"
#include "Penloom/inspector/SectionSpacing.h"
#include "Penloom/inspector/WarningLabel.h"
#include "Penloom/inspector/model/SVGReplacement.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QBoxLayout>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace penloom {
SVGLayerSection::SVGLayerSection(LayerPtr layer, PatternEditProtocol& protocol, QWidget* parent)
    : QWidget(parent), layer_(std::move(layer)), protocol_(protocol), fileName_(new QLabel),
      missing_(new WarningLabel(localizedText("Inspector.Layers.svgInspectorMissingLabel"))),
      replace_(new QPushButton(localizedText("Inspector.Layers.svgReplaceButton"))) {
    chooseSVGFile = [this]() -> std::optional<std::filesystem::path> {
        const QString file = QFileDialog::getOpenFileName(this, localizedText("Inspector.Layers.addSVGLayerPrompt"), {},
                                                          localizedText("Inspector.Layers.svgFileFilter"));
        // The dialog returns an empty string when the user cancels; it becomes an empty optional,
        // on which replaceSVG stops.
        if (file.isEmpty())
            return std::nullopt;
        return std::filesystem::path(file.toStdString());
    };
    showImportError = [this](const QString& fileName, const QString& message) {
        QMessageBox box(QMessageBox::Warning, localizedText("Inspector.Layers.svgImportFailedTitle"), fileName,
                        QMessageBox::Ok, this);
        box.setInformativeText(message);
        box.exec();
    };
    showImportNotice = [this](const QString& fileName, const QString& message) {
        QMessageBox box(QMessageBox::Information, localizedText("Inspector.Layers.svgImportLeftOutTitle"), fileName,
                        QMessageBox::Ok, this);
        box.setInformativeText(message);
        box.exec();
    };

    auto* column = new QVBoxLayout(this);
    setSectionMargins(*column);
    column->setSpacing(8);
    auto* header = new QLabel(localizedText("Inspector.Tab.svgLabel"));
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    column->addWidget(header);

    auto* fileRow = new QHBoxLayout;
    auto* caption = new QLabel(localizedText("Inspector.Layers.svgInspectorFilenameLabel"));
    orvane::setSecondaryForeground(*caption);
    fileRow->addWidget(caption);
    fileName_->setTextFormat(Qt::PlainText);
    fileName_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // With the Ignored policy a long name cannot widen the panel: the label takes the width that
    // the row leaves, and showFileName shortens the text to it.
    fileName_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    fileRow->addWidget(fileName_, 1);
    column->addLayout(fileRow);

    column->addWidget(missing_);

    replace_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(replace_, &QPushButton::clicked, this, [this] { replaceSVG(); });
    column->addWidget(replace_);
    column->addStretch(1);

    connections_.push_back(layer_->changed.connect([this](LayerChange change) {
        if (change == LayerChange::body)
            refresh();
    }));
    refresh();
}

SVGLayerSection::~SVGLayerSection() = default;

void SVGLayerSection::replaceSVG() {
    if (!layer_->body().svg())
        return;
    if (const std::optional<std::filesystem::path> file = chooseSVGFile ? chooseSVGFile() : std::nullopt)
        replaceSVGFile(*file);
}

void SVGLayerSection::replaceSVGFile(const std::filesystem::path& file) {
    // Tested again although replaceSVG has done so, because this method is public and can be
    // called with a path directly.
    if (!layer_->body().svg())
        return;
    const QString fileName = orvane::toQt(file.filename().string());
    if (const auto failure = SVGReplacement::replace(protocol_, layer_, file)) {
        if (showImportError)
            showImportError(fileName, orvane::toQt(failure->message));
        return;
    }
    // The drawing is fetched only after the replacement, so the notice speaks of the new one and
    // no pointer into the earlier body is kept.
    const SVGAsset* drawing = layer_->body().svg();
    if (!drawing)
        return;
    if (const std::optional<std::string> notice = AddLayer::leftOutNotice(*drawing); notice && showImportNotice)
        showImportNotice(fileName, orvane::toQt(*notice));
}

void SVGLayerSection::refresh() {
    const SVGAsset* drawing = layer_->body().svg();
    // A layer without a drawing hides the whole section, and a later body change that brings one
    // shows it again.
    setVisible(drawing != nullptr);
    if (!drawing)
        return;
    missing_->setVisible(drawing->isMissing());
    showFileName();
}

void SVGLayerSection::showFileName() {
    const SVGAsset* drawing = layer_->body().svg();
    if (!drawing)
        return;
    const QString name = orvane::toQt(drawing->originalFilename);
    fileName_->setToolTip(name);
    // Cutting the middle keeps the start and the extension readable, while the tool tip has the
    // full name. The width counts as at least 40 pixels, so a label only 12 wide is still given
    // text fitted to 40.
    fileName_->setText(fileName_->fontMetrics().elidedText(name, Qt::ElideMiddle, std::max(fileName_->width(), 40)));
}

void SVGLayerSection::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The text is shortened again from the drawing's full name, so a wider label gets back the
    // letters that a narrow one lost.
    showFileName();
}

}  // namespace penloom
