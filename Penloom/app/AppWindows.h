#pragma once

#include "Penloom/app/about/AboutWindow.h"
#include "Penloom/app/about/AcknowledgmentsWindow.h"
#include "Penloom/app/help/HelpWindow.h"
#include "Penloom/app/welcome/WelcomeWindow.h"
#include "Penloom/browser/PatternBrowserWindow.h"
#include "Penloom/feedback/SubmitFeedbackWindow.h"
#include "Penloom/settings/SettingsWindow.h"

#include <QPointer>

namespace penloom {

/// The windows of which at most one exists: opening one again brings it forward. Each is deleted when it closes, so
/// the next opening starts afresh; none is restored at the next launch.
class AppWindows {
public:
    AppWindows() = default;
    ~AppWindows();
    AppWindows(const AppWindows&) = delete;
    AppWindows& operator=(const AppWindows&) = delete;

    HelpWindow& showHelp();
    /// Asks the help window for `page` and shows it.
    HelpWindow& showHelp(HelpPage page);
    AboutWindow& showAbout();
    AcknowledgmentsWindow& showAcknowledgments();
    /// The feedback form, with the draft of an earlier attempt.
    SubmitFeedbackWindow& showFeedback();
    /// The pattern browser; a pick goes to the waiting handler of the shared session.
    PatternBrowserWindow& showPatternBrowser();
    /// The welcome window; `host` makes and opens documents for a window that is not yet open.
    WelcomeWindow& showWelcome(const WelcomeActions::Host& host);
    /// The settings window, over the program's updater.
    SettingsWindow& showSettings(orvane::AppUpdateService& updateService);

    /// The open windows; null when closed.
    [[nodiscard]] HelpWindow* help() const { return help_; }
    [[nodiscard]] AboutWindow* about() const { return about_; }
    [[nodiscard]] AcknowledgmentsWindow* acknowledgments() const { return acknowledgments_; }
    [[nodiscard]] SubmitFeedbackWindow* feedback() const { return feedback_; }
    [[nodiscard]] PatternBrowserWindow* patternBrowser() const { return patternBrowser_; }
    [[nodiscard]] WelcomeWindow* welcome() const { return welcome_; }
    [[nodiscard]] SettingsWindow* settings() const { return settings_; }

private:
    QPointer<HelpWindow> help_;
    QPointer<AboutWindow> about_;
    QPointer<AcknowledgmentsWindow> acknowledgments_;
    QPointer<SubmitFeedbackWindow> feedback_;
    QPointer<PatternBrowserWindow> patternBrowser_;
    QPointer<WelcomeWindow> welcome_;
    QPointer<SettingsWindow> settings_;
};

}  // namespace penloom
