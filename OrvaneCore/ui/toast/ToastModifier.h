#pragma once

#include "OrvaneCore/utilities/ToastViewModel.h"
#include "platform/system/Timer.h"

#include <QPointer>
#include <QVariantAnimation>

#include <optional>
#include <vector>

class QWidget;

namespace orvane {

class ToastView;

/// Shows one toast at a time over the bottom of a widget, above the controls that it is to keep clear of. The widget
/// owns it.
class ToastModifier : public QObject {
    Q_OBJECT

public:
    using DismissAction = std::function<void(const ToastViewModel&)>;

    /// `onDismissAction` hears of a toast that was clicked or ran out, not of one that the owner cleared.
    explicit ToastModifier(QWidget& host, DismissAction onDismissAction = {});

    /// The toast being shown.
    [[nodiscard]] const std::optional<ToastViewModel>& viewModel() const noexcept { return viewModel_; }
    /// The passing toast that waits for the one being shown to be dismissed.
    [[nodiscard]] const std::optional<ToastViewModel>& waitingViewModel() const noexcept { return waiting_; }
    /// Shows a toast, or clears it (and the one waiting). One that replaces another changes in place and keeps the
    /// time that was left, unless either of them stays until dismissed: then the new one's own time counts, from now.
    /// A passing toast never replaces one that stays until dismissed: it waits, in place of any that waited before,
    /// and shows with its whole time once the other is clicked away.
    void setViewModel(std::optional<ToastViewModel> viewModel);
    /// Keeps the toast above `control`, a descendant of the host, while `control` is shown: the toast comes to rest
    /// above its top edge where the two would share columns.
    void keepClearOf(QWidget& control);
    /// Where the toast comes to rest, in the host's coordinates.
    [[nodiscard]] QRect restingGeometry() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void present(std::optional<ToastViewModel> viewModel);
    void tap();
    void dismiss();
    void slideTo(double presence);
    void place();
    /// The lowest edge that the toast may reach between the columns `left` and `right` of the host.
    [[nodiscard]] int floorFor(int left, int right) const;

    QWidget& host_;
    ToastView* view_;
    DismissAction onDismissAction_;
    std::optional<ToastViewModel> viewModel_;
    std::optional<ToastViewModel> waiting_;
    std::vector<QPointer<QWidget>> clearOf_;
    platform::Timer dismissTask_;
    QVariantAnimation transition_{this};
    double presence_ = 0;  ///< 0 below the bottom edge, 1 in place; the spring overshoots both.
};

/// Lets `host` show toasts.
inline ToastModifier& toast(QWidget& host, ToastModifier::DismissAction onDismissAction = {}) {
    return *new ToastModifier(host, std::move(onDismissAction));
}

}  // namespace orvane
