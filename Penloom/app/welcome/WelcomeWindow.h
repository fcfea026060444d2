#pragma once

#include "Penloom/app/model/WelcomeActions.h"

#include <QWidget>

class QCheckBox;
class QPushButton;

namespace penloom {

class PatternBrowserView;
class RecentFilesSection;

/// The window shown at launch: open a document, start an empty one, reopen a recent one or start from any preset of
/// the pattern browser. Each of these closes the window (a new document only when it could be made); Escape closes it
/// too. A checkbox keeps it from showing at later launches.
class WelcomeWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize kMinimumSize{880, 760};

    /// `host` makes and opens the documents; the window closes itself after its `dismiss`.
    explicit WelcomeWindow(WelcomeActions::Host host, QWidget* parent = nullptr);

    [[nodiscard]] QPushButton& openButton() const noexcept { return *open_; }
    [[nodiscard]] QPushButton& newDocumentButton() const noexcept { return *newDocument_; }
    [[nodiscard]] RecentFilesSection& recentFiles() const noexcept { return *recent_; }
    [[nodiscard]] PatternBrowserView& browser() const noexcept { return *browser_; }
    [[nodiscard]] QCheckBox& dontShowOnLaunch() const noexcept { return *dontShow_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showOpenPanel();

    WelcomeActions actions_;
    QPushButton* open_;
    QPushButton* newDocument_;
    RecentFilesSection* recent_;
    PatternBrowserView* browser_;
    QCheckBox* dontShow_;
};

}  // namespace penloom
