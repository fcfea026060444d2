#pragma once

#include <QWidget>

#include <filesystem>
#include <functional>

class QLabel;
class QScrollArea;
class QHBoxLayout;

namespace penloom {

class RecentDocumentButton;

/// The recent documents of the welcome window: a title and a row of tiles, most recent first, or a note that there are
/// none. The list is read when the section is shown and whenever the program becomes active.
class RecentFilesSection : public QWidget {
    Q_OBJECT

public:
    using OnOpen = std::function<void(const std::filesystem::path& package)>;

    explicit RecentFilesSection(OnOpen onOpen, QWidget* parent = nullptr);

    /// Reads the recent documents again, keeping the tiles of those still listed.
    void loadRecentURLs();

    [[nodiscard]] const std::vector<std::filesystem::path>& recentURLs() const noexcept { return recentURLs_; }
    [[nodiscard]] std::vector<RecentDocumentButton*> tiles() const;
    [[nodiscard]] QLabel& emptyNote() const noexcept { return *emptyNote_; }
    [[nodiscard]] QScrollArea& row() const noexcept { return *scroll_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    OnOpen onOpen_;
    std::vector<std::filesystem::path> recentURLs_;
    QLabel* emptyNote_;
    QScrollArea* scroll_;
    QHBoxLayout* tiles_;
};

}  // namespace penloom
