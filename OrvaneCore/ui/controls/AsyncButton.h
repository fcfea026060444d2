#pragma once

#include <QIcon>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>
#include <set>

class QPushButton;

namespace orvane {

/// A button for work that takes time. It wraps the push button so that the owner's `setEnabled` and its own disabling
/// do not undo each other.
class AsyncButton : public QWidget {
    Q_OBJECT

public:
    /// What the button does while its action runs.
    enum class ActionOption {
        disableButton,
        showProgressView,              ///< Once the action has run for 150 ms.
        showLabelWhilePerformingTask,  ///< Otherwise the spinner replaces the label.
    };
    using ActionOptions = std::set<ActionOption>;

    /// What the button shows; either part may be empty.
    struct Label {
        QString title;
        QIcon symbol;
    };

    /// Ends a run. Call it on the main thread; that is safe after the button is gone.
    using Completion = std::function<void()>;
    /// Starts the work, and calls its argument when that has ended, however it ended.
    using Action = std::function<void(Completion)>;

    [[nodiscard]] static ActionOptions allActionOptions();

    /// The functions receive whether to describe a running action. With `showProgressView` that is only while the
    /// spinner shows, so that a quick action does not make the label flicker.
    AsyncButton(std::function<Label(bool)> label, Action action, ActionOptions options = allActionOptions());
    AsyncButton(std::function<QString(bool)> title, Action action, ActionOptions options = allActionOptions());
    AsyncButton(const Label& label, Action action, ActionOptions options = allActionOptions());
    AsyncButton(const QString& title, Action action, ActionOptions options = allActionOptions());

    /// The button itself: to click it, or to make it a dialog's default.
    [[nodiscard]] QPushButton& button() const noexcept { return *button_; }
    [[nodiscard]] bool isPerformingTask() const noexcept { return isPerformingTask_; }
    [[nodiscard]] bool showsProgressView() const noexcept { return showsProgressView_; }

private:
    void start();
    void finish();
    void setShowsProgressView(bool isShown);
    void updateLabel();
    void updateIcon();

    std::function<Label(bool)> label_;
    Action action_;
    ActionOptions options_;
    QPushButton* button_;
    QIcon symbol_;
    bool isPerformingTask_ = false;
    bool showsProgressView_ = false;
    QVariantAnimation reveal_;  ///< How far the spinner has come in, from 0 to 1.
    QVariantAnimation rotation_;
};

}  // namespace orvane
