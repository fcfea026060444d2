#pragma once

#include "Penloom/browser/model/BrowserGrouping.h"
#include "Penloom/browser/model/PatternThumbnailService.h"

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace penloom {

class SegmentedControl;

class PatternBrowserCard;

/// The pattern browser: a grouping picker and a search field over the sections of kinds, each kind a card of preset
/// thumbnails. A click on a thumbnail calls `onSelect`; what it does is the owner's business.
class PatternBrowserView : public QWidget {
    Q_OBJECT
public:
    using OnSelect = std::function<void(PatternKind kind, std::int64_t presetIndex)>;

    explicit PatternBrowserView(OnSelect onSelect, QWidget* parent = nullptr);

    [[nodiscard]] BrowserGrouping grouping() const noexcept { return grouping_; }
    void setGrouping(BrowserGrouping grouping);
    [[nodiscard]] QString query() const;
    void setQuery(const QString& query);

    /// The cards now listed, in order.
    [[nodiscard]] std::vector<PatternBrowserCard*> cards() const;
    /// The headings now listed, in order.
    [[nodiscard]] QStringList headings() const;
    [[nodiscard]] bool isShowingNoResults() const;
    [[nodiscard]] QToolButton* clearButton() const noexcept { return clear_; }
    [[nodiscard]] QLineEdit* searchField() const noexcept { return search_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild();

    OnSelect onSelect_;
    BrowserGrouping grouping_ = BrowserGrouping::mathFamily;
    std::shared_ptr<PatternThumbnailService> service_;
    SegmentedControl* picker_ = nullptr;
    QLineEdit* search_ = nullptr;
    QToolButton* clear_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* list_ = nullptr;
    int laidOutColumns_ = 0;
    double laidOutCardWidth_ = 0;
};

}  // namespace penloom
