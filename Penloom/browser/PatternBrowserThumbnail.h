#pragma once

#include "Penloom/browser/model/PatternThumbnailService.h"

#include <QAbstractButton>
#include <QVariantAnimation>

#include <optional>

namespace penloom {

/// One preset's picture as a flat button: the image once the service has it, a spinner until then (and after a
/// failure), an outline that follows hover and focus.
class PatternBrowserThumbnail : public QAbstractButton {
    Q_OBJECT
public:
    PatternBrowserThumbnail(std::shared_ptr<PatternThumbnailService> service, PatternKind kind,
                            std::int64_t presetIndex, int side, QWidget* parent = nullptr);

    [[nodiscard]] PatternKind kind() const noexcept { return kind_; }
    [[nodiscard]] std::int64_t presetIndex() const noexcept { return presetIndex_; }
    [[nodiscard]] QSize sizeHint() const override { return {side_, side_}; }
    /// Whether the image is shown rather than the spinner.
    [[nodiscard]] bool hasImage() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    /// Where the image is drawn, in points.
    [[nodiscard]] QRectF imageRect() const;
    /// The side of the image in device pixels at that ratio.
    [[nodiscard]] int imageSide(double devicePixelRatio) const;

    std::shared_ptr<PatternThumbnailService> service_;
    PatternKind kind_;
    std::int64_t presetIndex_;
    int side_;
    bool hovered_ = false;
    std::optional<double> paintedRatio_;  ///< Device pixels per point where it was last painted.
    QVariantAnimation spinner_;
    platform::Connection changed_;
};

}  // namespace penloom
