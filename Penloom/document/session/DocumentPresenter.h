#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace penloom {

/// The answers to "save the changes before closing?".
enum class SaveChoice { save, discard, cancel };

/// Why a document cannot be saved at a place: what has failed and why, as `DocumentPresenter::showError` takes them.
struct SaveRefusal {
    std::string summary;
    std::string reason;
    bool operator==(const SaveRefusal&) const = default;
};
/// None for a place that may be saved to.
using SaveRefusalCheck = std::function<std::optional<SaveRefusal>(const std::filesystem::path&)>;

/// What saving and closing ask of the user. Each call returns at once and answers later.
class DocumentPresenter {
public:
    virtual ~DocumentPresenter() = default;

    /// Answers with none when the user cancels. A place that `refusal` refuses is not answered: the user is told why,
    /// before anything is asked about replacing what is stored there, and chooses again.
    virtual void chooseSaveLocation(const std::string& proposedName, SaveRefusalCheck refusal,
                                    std::function<void(const std::optional<std::filesystem::path>&)> answer) = 0;
    virtual void askToSaveChanges(const std::string& displayName, std::function<void(SaveChoice)> answer) = 0;
    /// Asks whether to save over the package, which has been written by somebody else since it was read or saved
    /// here. Answers true to overwrite it.
    virtual void askToOverwriteChangedPackage(const std::string& displayName, std::function<void(bool)> answer) = 0;
    /// `summary` says what has failed and `reason` why.
    virtual void showError(const std::string& summary, const std::string& reason) = 0;
};

}  // namespace penloom
