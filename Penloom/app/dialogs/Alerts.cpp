/*
 * Builds window-modal message boxes on the heap and returns without waiting for the user. The
 * caller of `makeAlert` adds buttons and handlers before opening the box.
 */
#include "Penloom/app/dialogs/Alerts.h"

#include "OrvaneCore/ui/bridge/QtText.h"

#include <QGuiApplication>

namespace penloom {

QMessageBox& makeAlert(QWidget* parent, QMessageBox::Icon icon, const std::string& summary, const std::string& detail) {
    const auto escaped = [](const std::string& text) { return orvane::toQt(text).toHtmlEscaped(); };
    auto* alert = new QMessageBox(parent);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->setWindowTitle(QGuiApplication::applicationDisplayName());
    alert->setIcon(icon);
    alert->setTextFormat(Qt::RichText);
    // Both texts are filled in by one call, so a "%2" inside a file name in the summary is not
    // taken for a placeholder.
    alert->setText(QStringLiteral("<p><b>%1</b></p><p>%2</p>").arg(escaped(summary), escaped(detail)));
    return *alert;
}

void showErrorAlert(QWidget* parent, const std::string& summary, const std::string& reason) {
    // The text of a file error may open with the very words of the summary.
    const std::string repetition = summary.substr(0, summary.rfind('.')) + ": ";
    // "Saving failed." with the reason "Saving failed: disk full" leaves "disk full"; a reason
    // that starts otherwise is shown whole.
    const std::string detail = reason.starts_with(repetition) ? reason.substr(repetition.size()) : reason;
    makeAlert(parent, QMessageBox::Critical, summary, detail).open();
}

}  // namespace penloom
