#pragma once

#include <QWidget>

namespace penloom {

class PatternBrowserSession;
class PatternBrowserView;

/// The browser in a window of its own: a pick goes to the session's waiting handler and closes the window; Escape
/// closes it and leaves the handler waiting.
class PatternBrowserWindow : public QWidget {
    Q_OBJECT
public:
    explicit PatternBrowserWindow(PatternBrowserSession& session, QWidget* parent = nullptr);

    [[nodiscard]] PatternBrowserView& browser() const noexcept { return *browser_; }

private:
    PatternBrowserView* browser_;
};

}  // namespace penloom
