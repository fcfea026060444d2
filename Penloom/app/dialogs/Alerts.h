#pragma once

#include <QMessageBox>

#include <string>

namespace penloom {

/// An alert that is modal to the window of `parent` once opened and deletes itself when closed. Markup in the texts,
/// which may hold file names, is not interpreted.
[[nodiscard]] QMessageBox& makeAlert(QWidget* parent, QMessageBox::Icon icon, const std::string& summary,
                                     const std::string& detail);

/// Tells the user what has failed and why. Returns at once.
void showErrorAlert(QWidget* parent, const std::string& summary, const std::string& reason);

}  // namespace penloom
