#include "Penloom/settings/AppUpdateSettingsPage.h"

#include "OrvaneCore/ui/style/PaletteColors.h"
#include "OrvaneCore/utilities/updates/AppUpdateService.h"
#include "Penloom/foundation/BundleInfo.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>

namespace penloom {

AppUpdateSettingsPage::AppUpdateSettingsPage(orvane::AppUpdateService& updateService,
                                             bool automaticallyChecksForUpdates, bool /*automaticallyDownloadsUpdates*/,
                                             QWidget* parent)
    : QWidget(parent), updateService_(updateService),
      checks_(new QCheckBox(localizedText("Settings.AppUpdate.automaticallyChecksForUpdatesToggle"))),
      downloads_(new QCheckBox(localizedText("Settings.AppUpdate.automaticallyDownloadsUpdatesToggle"))),
      downloadsNote_(new QLabel(
          localizedText("Settings.AppUpdate.downloadsNotOffered%@", BundleInfo::main().displayName()))) {
    checks_->setChecked(automaticallyChecksForUpdates);
    // Nothing downloads updates, so the switch would promise what does not happen; its stored value is left alone.
    downloads_->setChecked(false);
    downloads_->setEnabled(false);
    downloadsNote_->setWordWrap(true);
    orvane::setSecondaryForeground(*downloadsNote_);

    auto* toggles = new QVBoxLayout;
    toggles->addWidget(checks_);
    toggles->addWidget(downloads_);
    toggles->addWidget(downloadsNote_);
    auto* form = new QFormLayout(this);
    form->setFormAlignment(Qt::AlignHCenter | Qt::AlignTop);
    form->addRow(localizedText("Settings.AppUpdate.updateLabel%@", BundleInfo::main().displayName()), toggles);

    // `toggled`, not `clicked`: the keyboard and the mouse both change the value, building the page does not.
    connect(checks_, &QCheckBox::toggled, this,
            [this](bool isOn) { updateService_.setAutomaticallyChecksForUpdates(isOn); });
}

}  // namespace penloom
