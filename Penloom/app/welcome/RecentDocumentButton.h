#pragma once

#include "Penloom/app/model/RecentDocumentTile.h"

#include <QAbstractButton>

#include <filesystem>
#include <optional>

namespace penloom {

/// One recent document: the first page of its thumbnail, or a placeholder, above its name. The thumbnail is drawn
/// when the tile is first shown; a tile without one tries again each time it is shown. Clicking emits `clicked`.
class RecentDocumentButton : public QAbstractButton {
    Q_OBJECT

public:
    /// The height of the thumbnail's area, in points, where there is room for it.
    static constexpr int kFullAreaHeight = static_cast<int>(RecentDocumentTile::kSide);

    explicit RecentDocumentButton(std::filesystem::path package, QWidget* parent = nullptr);

    [[nodiscard]] const std::filesystem::path& package() const noexcept { return package_; }
    [[nodiscard]] bool hasThumbnail() const noexcept { return !thumbnail_.isNull(); }
    /// The area that the thumbnail takes, in points.
    [[nodiscard]] QSize thumbnailAreaSize() const;
    /// The height of the area that the thumbnail is drawn in, shrunk in proportion from `kFullAreaHeight`, in points.
    [[nodiscard]] int areaHeight() const noexcept { return areaHeight_; }
    void setAreaHeight(int height);
    /// The tile's height with the thumbnail's area that high: the area and the name below it.
    [[nodiscard]] int heightForArea(int areaHeight) const;
    [[nodiscard]] bool isHovered() const noexcept { return hovered_; }
    /// The names of the tiles in its row, its own among them, from which its name must read apart when cut short.
    void setRowNames(QStringList names);
    /// The name below the thumbnail, cut short when it is wider than the tile: in the middle, unless that would read
    /// as another name of the row does (`elidedApart`).
    [[nodiscard]] QString shownName() const;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void loadThumbnail();
    /// The thumbnail's area at `kFullAreaHeight`.
    [[nodiscard]] QSize fullAreaSize() const;
    [[nodiscard]] QRect thumbnailRect() const;

    std::filesystem::path package_;
    QImage thumbnail_;
    std::optional<QSizeF> pageSize_;
    int areaHeight_ = kFullAreaHeight;
    bool hovered_ = false;
    QStringList rowNames_;
};

}  // namespace penloom
