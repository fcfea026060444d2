/*
 * Runs a dialog whose three text fields are copied into a CustomPaperSizeDraft after each edit by
 * the user. The draft judges the texts, and edited turns its verdict into the state of the Save
 * button and the problem line. Save reads the fields once more, asks the draft for the finished
 * size, and only with a size calls the callback and closes.
 */
#include "Penloom/settings/CustomPaperSizeSheet.h"

#include "OrvaneCore/ui/bridge/QtText.h"
#include "OrvaneCore/ui/style/PaletteColors.h"
#include "OrvaneCore/ui/window/ScreenFit.h"
#include "Penloom/foundation/AppSettings.h"
#include "Penloom/settings/SettingsRows.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace penloom {
namespace {

/// A number field with the unit behind it.
QWidget* dimensionField(QLineEdit* field, LengthUnit unit) {
    // The box is created without a parent; adding the field to its layout makes the field a child
    // of the box, and the form later takes over the box.
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    field->setFixedWidth(90);
    field->setAlignment(Qt::AlignTrailing);
    row->addWidget(field);
    auto* suffix = new QLabel(orvane::toQt(std::string(platform::caseName(unit))));
    orvane::setSecondaryForeground(*suffix);
    row->addWidget(suffix);
    row->addStretch(1);
    return box;
}

}  // namespace

CustomPaperSizeSheet::CustomPaperSizeSheet(const QString& title, const CustomPaperSize& initialDraft, OnSave onSave,
                                           QWidget* parent)
    : QDialog(parent), draft_(initialDraft, AppSettings::displayUnit()), onSave_(std::move(onSave)),
      name_(new QLineEdit(orvane::toQt(draft_.name))), width_(new QLineEdit(orvane::toQt(draft_.widthText))),
      height_(new QLineEdit(orvane::toQt(draft_.heightText))), problem_(errorLabel()) {
    setWindowTitle(title);
    setMinimumSize(360, 240);
    name_->setMinimumWidth(160);
    width_->setAccessibleName(localizedText("Settings.OutputOptions.editWidthLabel"));
    height_->setAccessibleName(localizedText("Settings.OutputOptions.editHeightLabel"));

    auto* form = new QFormLayout;
    form->addRow(localizedText("Settings.OutputOptions.editNameLabel"), name_);
    // The suffix takes its unit from the draft, not from the settings, so the unit shown is the
    // one the draft works with.
    form->addRow(localizedText("Settings.OutputOptions.editWidthLabel"), dimensionField(width_, draft_.unit()));
    form->addRow(localizedText("Settings.OutputOptions.editHeightLabel"), dimensionField(height_, draft_.unit()));

    // Receives save_, which has no value until now; edited dereferences it, so the call below must
    // stay after this one.
    QDialogButtonBox* buttons = cancelAndSaveButtons(*this, save_, [this] { save(); });

    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(problem_);
    column->addStretch(1);
    column->addWidget(buttons);

    for (QLineEdit* field : {name_, width_, height_})
        connect(field, &QLineEdit::textEdited, this, [this] { edited(); });
    // No field has sent a signal yet, so this first call sets the Save button and the problem line
    // for the initial texts.
    edited();
    orvane::fitToScreen(*this);
}

void CustomPaperSizeSheet::edited() {
    draft_.name = name_->text().toStdString();
    draft_.widthText = width_->text().toStdString();
    draft_.heightText = height_->text().toStdString();
    const auto problem = draft_.problem();
    save_->setEnabled(!problem);
    // An empty name needs no words; a size that is typed wrong does.
    const bool isNameProblem = problem == "Settings.OutputOptions.editNameMissing";
    showError(*problem_, problem && !isNameProblem ? localizedText(*problem) : QString());
}

void CustomPaperSizeSheet::save() {
    // textEdited is not sent for text set from code, so the fields are read again before the draft
    // is asked for its result.
    edited();
    const auto size = draft_.result();
    if (!size)
        return;
    onSave_(*size);
    accept();
}

}  // namespace penloom
