#pragma once

#include "Penloom/browser/model/PatternThumbnailService.h"

#include <QFrame>
#include <functional>

namespace penloom {

class PatternBrowserThumbnail;

/// One kind in the browser: its name and styles, a thumbnail per preset, its description.
class PatternBrowserCard : public QFrame {
    Q_OBJECT
public:
    using OnSelectPreset = std::function<void(std::int64_t presetIndex)>;

    PatternBrowserCard(const std::shared_ptr<PatternThumbnailService>& service, PatternKind kind, double cardWidth,
                       OnSelectPreset onSelectPreset, QWidget* parent = nullptr);

    [[nodiscard]] PatternKind kind() const noexcept { return kind_; }
    [[nodiscard]] const std::vector<PatternBrowserThumbnail*>& thumbnails() const noexcept { return thumbnails_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PatternKind kind_;
    std::vector<PatternBrowserThumbnail*> thumbnails_;
};

}  // namespace penloom
