#pragma once

#include <QWidget>

#include <climits>
#include <filesystem>
#include <functional>

class QLabel;
class QScrollArea;
class QHBoxLayout;

namespace penloom {

class RecentDocumentButton;

/// The recent documents of the welcome window: a title and a row of tiles, most recent first, or a note that there are
/// none. The list is read when the section is shown and whenever the program becomes active. Within a height limit the
/// row gives up height down to a least one, the thumbnails shrinking with it above whole names.
class RecentFilesSection : public QWidget {
    Q_OBJECT

public:
    using OnOpen = std::function<void(const std::filesystem::path& package)>;

    explicit RecentFilesSection(OnOpen onOpen, QWidget* parent = nullptr);

    /// Reads the recent documents again, keeping the tiles of those still listed.
    void loadRecentURLs();
    /// The most height that the section takes, in points; none at first.
    void setHeightLimit(int height);

    [[nodiscard]] const std::vector<std::filesystem::path>& recentURLs() const noexcept { return recentURLs_; }
    [[nodiscard]] std::vector<RecentDocumentButton*> tiles() const;
    [[nodiscard]] QLabel& emptyNote() const noexcept { return *emptyNote_; }
    [[nodiscard]] QScrollArea& row() const noexcept { return *scroll_; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// Gives the row the height of whole thumbnails or, short of room, what the limit leaves it, and the thumbnails
    /// the height that the row has room for. Room for the scroll bar is kept only when the tiles overflow the row.
    void fitRow();

    OnOpen onOpen_;
    std::vector<std::filesystem::path> recentURLs_;
    int heightLimit_ = INT_MAX;
    QLabel* title_ = nullptr;
    QLabel* emptyNote_;
    QScrollArea* scroll_;
    QHBoxLayout* tiles_;
};

}  // namespace penloom
