#include "Penloom/settings/AppUpdateSettingsPage.h"

#include "OrvaneCore/utilities/updates/AppUpdateService.h"
#include "Penloom/foundation/BundleInfo.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>

namespace penloom {

AppUpdateSettingsPage::AppUpdateSettingsPage(orvane::AppUpdateService& updateService,
                                             bool automaticallyChecksForUpdates, bool automaticallyDownloadsUpdates,
                                             QWidget* parent)
    : QWidget(parent), updateService_(updateService),
      checks_(new QCheckBox(localizedText("Settings.AppUpdate.automaticallyChecksForUpdatesToggle"))),
      downloads_(new QCheckBox(localizedText("Settings.AppUpdate.automaticallyDownloadsUpdatesToggle"))) {
    checks_->setChecked(automaticallyChecksForUpdates);
    downloads_->setChecked(automaticallyDownloadsUpdates);
    downloads_->setEnabled(automaticallyChecksForUpdates);

    auto* toggles = new QVBoxLayout;
    toggles->addWidget(checks_);
    toggles->addWidget(downloads_);
    auto* form = new QFormLayout(this);
    form->setFormAlignment(Qt::AlignHCenter | Qt::AlignTop);
    form->addRow(localizedText("Settings.AppUpdate.updateLabel%@", BundleInfo::main().displayName()), toggles);

    // `toggled`, not `clicked`: the keyboard and the mouse both change the value, building the page does not.
    connect(checks_, &QCheckBox::toggled, this, [this](bool isOn) {
        updateService_.setAutomaticallyChecksForUpdates(isOn);
        downloads_->setEnabled(isOn);
    });
    connect(downloads_, &QCheckBox::toggled, this,
            [this](bool isOn) { updateService_.setAutomaticallyDownloadsUpdates(isOn); });
}

}  // namespace penloom
