/*
 * Shows two stored choices in pickers and offers two buttons that lead elsewhere. The picker
 * handlers only write to the settings; the display is brought up to date by refresh, which runs
 * once at the end of construction and again on each settings change. One button opens the output
 * options sheet, the other passes its click on as a signal.
 */
#include "Penloom/settings/GeneralSettingsPage.h"

#include "OrvaneCore/ui/bridge/QtText.h"
#include "Penloom/foundation/AppSettings.h"
#include "Penloom/settings/OutputOptionsSheet.h"
#include "Penloom/settings/model/GeneralSettings.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSignalBlocker>

namespace penloom {

GeneralSettingsPage::GeneralSettingsPage(QWidget* parent)
    : QWidget(parent), unit_(new QComboBox),
      outputOptions_(new QPushButton(localizedText("Settings.General.manageOutputOptions"))),
      plotServer_(new QPushButton(localizedText("Settings.General.inkrelayButton"))), resolution_(new QComboBox) {
    // Rows are added in the order of units(), which the handler and refresh both rely on to turn a
    // row into a unit and back.
    for (const LengthUnit unit : GeneralSettings::units())
        unit_->addItem(orvane::toQt(localizedName(unit)));
    for (const GeneralSettings::ResolutionOption& option : GeneralSettings::resolutionOptions())
        resolution_->addItem(orvane::toQt(option.label));
    unit_->setAccessibleName(localizedText("Settings.General.lengthUnitLabel"));
    resolution_->setAccessibleName(localizedText("Settings.General.renderResolutionLabel"));
    // Keeps Enter from pressing one of these buttons when the page sits inside a dialog.
    for (QPushButton* button : {outputOptions_, plotServer_})
        button->setAutoDefault(false);

    auto* form = new QFormLayout(this);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->setLabelAlignment(Qt::AlignTrailing);
    form->setFormAlignment(Qt::AlignHCenter | Qt::AlignTop);
    form->addRow(localizedText("Settings.General.lengthUnitLabel"), unit_);
    form->addRow(localizedText("Settings.General.defaultsLabel"), outputOptions_);
    form->addRow(localizedText("Settings.General.inkrelayLabel"), plotServer_);
    form->addRow(localizedText("Settings.General.renderResolutionLabel"), resolution_);

    connect(unit_, &QComboBox::activated, this, [](int index) {
        const auto units = GeneralSettings::units();
        if (index >= 0 && index < static_cast<int>(units.size()))
            AppSettings::setDisplayUnit(units[static_cast<std::size_t>(index)]);
    });
    connect(resolution_, &QComboBox::activated, this,
            [](int index) { GeneralSettings::chooseResolution(static_cast<std::size_t>(index)); });
    connect(outputOptions_, &QPushButton::clicked, this, [this] {
        auto* sheet = new OutputOptionsSheet(this);
        // open returns at once and nobody keeps the pointer, so the sheet has to delete itself
        // when it closes.
        sheet->setAttribute(Qt::WA_DeleteOnClose);
        sheet->open();
    });
    connect(plotServer_, &QPushButton::clicked, this, &GeneralSettingsPage::plotServerRequested);
    // The callback uses this page, so the connection is held in a member and not left to outlive
    // it. It is made after the widgets exist, since refresh writes to both pickers.
    settingsConnection_ = AppSettings::appSettingsDidChange().connect([this] { refresh(); });
    refresh();
}

GeneralSettingsPage::~GeneralSettingsPage() = default;

void GeneralSettingsPage::refresh() {
    // Held in a local so that the search and begin() below work on the same list; their distance
    // is the row, so the second unit gives 1.
    const auto units = GeneralSettings::units();
    // Choosing a row from code would otherwise send currentIndexChanged to listeners, as if the
    // choice were new.
    const QSignalBlocker unitBlocker(unit_);
    unit_->setCurrentIndex(static_cast<int>(std::ranges::find(units, AppSettings::displayUnit()) - units.begin()));
    const QSignalBlocker resolutionBlocker(resolution_);
    const auto chosen = GeneralSettings::chosenResolution();
    // When no option matches the stored resolution, -1 leaves the picker without a choice instead
    // of showing a wrong one.
    resolution_->setCurrentIndex(chosen ? static_cast<int>(*chosen) : -1);
}

}  // namespace penloom
