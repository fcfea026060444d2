/*
 * Makes each auxiliary window on demand and brings it forward when it is already open. Every
 * opening goes through one template, which takes the window's slot and a function that builds the
 * window. The slots are `QPointer`s, so a window deleted on closing leaves null behind, and the
 * next call builds a new one.
 */
#include "Penloom/app/AppWindows.h"

#include "Penloom/browser/model/PatternBrowserSession.h"

namespace penloom {
namespace {

template <typename Window, typename Make>
Window& showOnce(QPointer<Window>& slot, Make make) {
    if (!slot) {
        slot = make();
        slot->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Clears only the minimized bit, so a maximized window comes back maximized.
    slot->setWindowState(slot->windowState() & ~Qt::WindowMinimized);
    slot->show();
    slot->raise();
    slot->activateWindow();
    return *slot;
}

}  // namespace

AppWindows::~AppWindows() {
    // Deleting the null pointer of a closed window does nothing.
    delete help_;
    delete about_;
    delete acknowledgments_;
    delete feedback_;
    delete patternBrowser_;
    delete welcome_;
    delete settings_;
}

HelpWindow& AppWindows::showHelp() {
    return showOnce(help_, [] { return new HelpWindow; });
}

HelpWindow& AppWindows::showHelp(HelpPage page) {
    HelpState::shared().show(page);
    return showHelp();
}

AboutWindow& AppWindows::showAbout() {
    return showOnce(about_, [this] { return new AboutWindow([this] { showAcknowledgments(); }); });
}

AcknowledgmentsWindow& AppWindows::showAcknowledgments() {
    return showOnce(acknowledgments_, [] { return new AcknowledgmentsWindow; });
}

SubmitFeedbackWindow& AppWindows::showFeedback() {
    return showOnce(feedback_, [this] {
        return new SubmitFeedbackWindow([this] { showHelp(HelpPage::frequentlyAskedQuestions); });
    });
}

PatternBrowserWindow& AppWindows::showPatternBrowser() {
    return showOnce(patternBrowser_, [] { return new PatternBrowserWindow(PatternBrowserSession::shared()); });
}

WelcomeWindow& AppWindows::showWelcome(const WelcomeActions::Host& host) {
    // Capturing `host` by reference holds because the function runs, if at all, before `showOnce`
    // returns.
    return showOnce(welcome_, [&host] { return new WelcomeWindow(host); });
}

SettingsWindow& AppWindows::showSettings(orvane::AppUpdateService& updateService) {
    return showOnce(settings_, [&updateService] { return new SettingsWindow(updateService); });
}

}  // namespace penloom
