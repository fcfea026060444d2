#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace penloom {

/// The answers to "save the changes before closing?".
enum class SaveChoice { save, discard, cancel };

/// What saving and closing ask of the user. Each call returns at once and answers later.
class DocumentPresenter {
public:
    virtual ~DocumentPresenter() = default;

    /// Answers with none when the user cancels. A place that `isRefused` refuses is answered at once, before anything
    /// is asked about replacing what is stored there.
    virtual void chooseSaveLocation(const std::string& proposedName,
                                    std::function<bool(const std::filesystem::path&)> isRefused,
                                    std::function<void(const std::optional<std::filesystem::path>&)> answer) = 0;
    virtual void askToSaveChanges(const std::string& displayName, std::function<void(SaveChoice)> answer) = 0;
    /// Asks whether to save over the package, which has been written by somebody else since it was read or saved
    /// here. Answers true to overwrite it.
    virtual void askToOverwriteChangedPackage(const std::string& displayName, std::function<void(bool)> answer) = 0;
    /// `summary` says what has failed and `reason` why.
    virtual void showError(const std::string& summary, const std::string& reason) = 0;
};

}  // namespace penloom
