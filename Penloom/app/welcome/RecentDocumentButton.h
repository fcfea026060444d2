#pragma once

#include <QAbstractButton>

#include <filesystem>
#include <optional>

namespace penloom {

/// One recent document: the first page of its thumbnail, or a placeholder, above its name. The thumbnail is drawn
/// when the tile is first shown; a tile without one tries again each time it is shown. Clicking emits `clicked`.
class RecentDocumentButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit RecentDocumentButton(std::filesystem::path package, QWidget* parent = nullptr);

    [[nodiscard]] const std::filesystem::path& package() const noexcept { return package_; }
    [[nodiscard]] bool hasThumbnail() const noexcept { return !thumbnail_.isNull(); }
    /// The area that the thumbnail takes, in points.
    [[nodiscard]] QSize thumbnailAreaSize() const;
    [[nodiscard]] bool isHovered() const noexcept { return hovered_; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void loadThumbnail();
    [[nodiscard]] QRect thumbnailRect() const;

    std::filesystem::path package_;
    QImage thumbnail_;
    std::optional<QSizeF> pageSize_;
    bool hovered_ = false;
};

}  // namespace penloom
