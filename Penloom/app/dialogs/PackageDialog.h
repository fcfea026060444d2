#pragma once

#include "Penloom/document/session/DocumentPresenter.h"

#include <QFileDialog>

#include <filesystem>
#include <functional>
#include <optional>

namespace penloom {

/// A file dialog that treats packages as files. The desktop's own dialogs would only walk into them.
class PackageDialog : public QFileDialog {
public:
    /// Given none when the user cancels.
    using Answer = std::function<void(const std::optional<std::filesystem::path>&)>;

    /// Asks for a package, or for the "document.json" in one.
    static void askToOpen(QWidget* parent, Answer answer);
    /// Asks where to save. The answer has the package suffix, and the user has agreed to replace what is there. A
    /// place that `refusal` refuses is told over the dialog, without that question, and the dialog stays open for
    /// another choice.
    static void askToSave(QWidget* parent, const std::filesystem::path& proposal, SaveRefusalCheck refusal,
                          Answer answer);

    /// Where dialogs start without a better idea: beside the most recent document, else among the user's documents.
    [[nodiscard]] static std::filesystem::path defaultFolder();

    void accept() override;

private:
    PackageDialog(QWidget* parent, AcceptMode mode, const std::filesystem::path& folder, Answer answer);

    void didEnter(const QString& folder);
    void restoreSaveLabel();
    void choose(const std::filesystem::path& path);
    void finishWith(const std::filesystem::path& path);

    std::optional<std::filesystem::path> choice_;
    SaveRefusalCheck refusal_;
};

}  // namespace penloom
