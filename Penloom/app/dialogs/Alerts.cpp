#include "Penloom/app/dialogs/Alerts.h"

#include "OrvaneCore/ui/bridge/QtText.h"

namespace penloom {

QMessageBox& makeAlert(QWidget* parent, QMessageBox::Icon icon, const std::string& summary, const std::string& detail) {
    const auto escaped = [](const std::string& text) { return orvane::toQt(text).toHtmlEscaped(); };
    auto* alert = new QMessageBox(parent);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->setIcon(icon);
    alert->setTextFormat(Qt::RichText);
    alert->setText(QStringLiteral("<p><b>%1</b></p><p>%2</p>").arg(escaped(summary), escaped(detail)));
    return *alert;
}

void showErrorAlert(QWidget* parent, const std::string& summary, const std::string& reason) {
    makeAlert(parent, QMessageBox::Critical, summary, reason).open();
}

}  // namespace penloom
