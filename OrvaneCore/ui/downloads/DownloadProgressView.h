#pragma once

#include "OrvaneCore/downloads/events/TaskProgress.h"

#include <QWidget>

#include <functional>

class QLabel;
class QProgressBar;

namespace orvane {

class SymbolButton;

/// The bar, figures and buttons of one transfer. It shows what it is given; pausing and cancelling are up to the
/// caller.
class DownloadProgressView : public QWidget {
    Q_OBJECT

public:
    /// What stays the same for the life of the view.
    struct Options {
        QString pauseButtonLabel;
        QString resumeButtonLabel;
        QString cancelButtonLabel;
        /// When given, its text replaces the amounts, the speed and the remaining time.
        std::function<QString(const TaskProgress&)> progressTextProvider;
        std::function<void()> onPauseResume;
        std::function<void()> onCancel;
    };

    DownloadProgressView(const TaskProgress& progress, bool isPaused, Options options, QWidget* parent = nullptr);

    /// Shows a newer snapshot in place, so that a button survives an update in the middle of a click.
    void setProgress(const TaskProgress& progress, bool isPaused);

private:
    const Options options_;
    QProgressBar* bar_;
    QLabel* amountLabel_;
    QLabel* speedLabel_;
    QLabel* timeLabel_;
    SymbolButton* pauseResumeButton_;
};

}  // namespace orvane
