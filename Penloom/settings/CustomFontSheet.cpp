/*
 * Runs a dialog around one CustomFontDraft, which holds the name, the category, the picked file,
 * the parsed font and the errors. Name edits and picked files go into the draft first, and
 * showState then copies the draft's state to the file label, the preview, the error lines and the
 * Save button. A category choice only writes the draft. Saving also goes through the draft: on
 * failure the sheet stays open and shows its state again, on success the callback gets the font
 * and the sheet closes.
 */
#include "Penloom/settings/CustomFontSheet.h"

#include "OrvaneCore/ui/bridge/QtGraphics.h"
#include "OrvaneCore/ui/bridge/QtText.h"
#include "OrvaneCore/ui/style/PaletteColors.h"
#include "OrvaneCore/ui/window/ScreenFit.h"
#include "Penloom/settings/SettingsRows.h"
#include "Penloom/settings/model/StrokeFontPreview.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace penloom {
namespace {

constexpr std::string_view kSampleText = "AaBbCc 0123";

// The order is also the row order of the category picker, so row 2 means script. The constructor
// maps both ways through this array: category to row for the initial choice, row to category when
// the user picks.
constexpr StrokeFontCategory kCategories[] = {StrokeFontCategory::sans,    StrokeFontCategory::serif,
                                              StrokeFontCategory::script,  StrokeFontCategory::display,
                                              StrokeFontCategory::hand,    StrokeFontCategory::custom};

/// The sample text in the parsed font, stroked in the text colour.
class PreviewCanvas : public QWidget {
public:
    explicit PreviewCanvas(const CustomFontDraft& draft) : draft_(draft) { setFixedHeight(48); }

protected:
    void paintEvent(QPaintEvent*) override {
        // The sheet hides the canvas while there is no font, but the optional is dereferenced
        // below, so a paint without a font must stop here.
        if (!draft_.parsedFont())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
        painter.drawPath(orvane::toQt(strokeFontPreviewPath(*draft_.parsedFont(), kSampleText, width(), height())));
    }

private:
    // A reference, not a copy, so a repaint shows the sheet's current draft; the draft has to
    // exist for as long as the canvas can paint.
    const CustomFontDraft& draft_;
};

}  // namespace

CustomFontSheet::CustomFontSheet(const QString& title, const CustomStrokeFont& initialDraft, bool isEditing,
                                 OnSave onSave, QWidget* parent)
    : QDialog(parent), draft_(initialDraft, isEditing), onSave_(std::move(onSave)),
      name_(new QLineEdit(orvane::toQt(draft_.name))), category_(new QComboBox), fileLabel_(new QLabel),
      choose_(new QPushButton(localizedText("Settings.OutputOptions.chooseFontFile"))),
      preview_(new PreviewCanvas(draft_)), parseError_(errorLabel()), importError_(errorLabel()) {
    chooseFile = [this]() -> std::optional<std::filesystem::path> {
        QFileDialog panel(this);
        panel.setFileMode(QFileDialog::ExistingFile);
        panel.setNameFilter("SVG (*.svg)");
        panel.setLabelText(QFileDialog::Accept, localizedText("Settings.OutputOptions.chooseFontFile"));
        if (panel.exec() != QDialog::Accepted || panel.selectedFiles().isEmpty())
            return std::nullopt;
        return std::filesystem::path(panel.selectedFiles().front().toStdString());
    };
    setWindowTitle(title);
    setMinimumSize(460, 320);
    name_->setMinimumWidth(160);
    for (const StrokeFontCategory category : kCategories)
        category_->addItem(orvane::toQt(displayName(category)));
    // The distance from the start of the array is the row, so serif gives 1.
    category_->setCurrentIndex(static_cast<int>(std::ranges::find(kCategories, draft_.category) - kCategories));
    category_->setAccessibleName(localizedText("Settings.OutputOptions.editFontCategoryLabel"));
    fileLabel_->setTextInteractionFlags(Qt::NoTextInteraction);
    fileLabel_->setMinimumWidth(120);
    orvane::setSecondaryPlaceholder(*fileLabel_);
    // Push buttons in a dialog are auto-default, so without this the Enter key could open the file
    // panel.
    choose_->setAutoDefault(false);

    auto* fileRow = new QHBoxLayout;
    fileRow->setSpacing(6);
    fileRow->addWidget(fileLabel_, 1);
    fileRow->addWidget(choose_);
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(localizedText("Settings.OutputOptions.editNameLabel"), name_);
    form->addRow(localizedText("Settings.OutputOptions.editFontCategoryLabel"), category_);
    form->addRow(localizedText("Settings.OutputOptions.editFontFileLabel"), fileRow);

    // The initialiser list leaves save_ unset and this call receives it, so it has to come before
    // the first showState, which dereferences it.
    QDialogButtonBox* buttons = cancelAndSaveButtons(*this, save_, [this] { save(); });

    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(preview_);
    column->addWidget(parseError_);
    column->addWidget(importError_);
    column->addWidget(secondaryLabel(localizedText("Settings.OutputOptions.fontFileFooter")));
    column->addStretch(1);
    column->addWidget(buttons);

    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
        draft_.name = text.toStdString();
        showState();
    });
    connect(category_, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < static_cast<int>(std::size(kCategories)))
            draft_.category = kCategories[index];
    });
    connect(choose_, &QPushButton::clicked, this, [this] { chooseFontFile(); });
    // Comes before the first showState, so that what it loads is already on display when the sheet
    // opens.
    draft_.loadExistingFont();
    showState();
    orvane::fitToScreen(*this);
}

void CustomFontSheet::chooseFontFile() {
    // An empty chooseFile counts as a cancelled panel. In both cases the draft is not touched and
    // keeps the file it had.
    if (const auto file = chooseFile ? chooseFile() : std::nullopt) {
        draft_.pickFile(*file);
        showState();
    }
}

void CustomFontSheet::save() {
    const auto result = draft_.save();
    // Without a result neither the callback nor accept runs, so the user keeps the entries and can
    // try again.
    if (!result) {
        showState();
        return;
    }
    onSave_(result->font, result->replacedFileName);
    accept();
}

void CustomFontSheet::showState() {
    const QString label = orvane::toQt(draft_.pickedFileLabel());
    // Shortens the name in the middle, which keeps its start and its extension readable. The label
    // may be narrower than its minimum before the first layout, so a width of 90 is treated as
    // 120, while 300 stays 300. The tooltip carries the full text.
    fileLabel_->setText(fileLabel_->fontMetrics().elidedText(label, Qt::ElideMiddle, std::max(fileLabel_->width(), 120)));
    fileLabel_->setToolTip(label);
    // The placeholder colour is used only when a new font is being added and no file is picked
    // yet; an edited font already has a file to name.
    fileLabel_->setForegroundRole(!draft_.pickedFile() && !draft_.isEditing() ? QPalette::PlaceholderText
                                                                              : QPalette::WindowText);
    preview_->setVisible(draft_.parsedFont().has_value());
    // When one font replaces another the canvas is already visible, so setVisible changes nothing
    // and the repaint must be asked for.
    preview_->update();
    showError(*parseError_, orvane::toQt(draft_.parseError().value_or("")));
    showError(*importError_, orvane::toQt(draft_.importError().value_or("")));
    save_->setEnabled(draft_.canSave());
}

}  // namespace penloom
