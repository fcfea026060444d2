/*
 * Hosts the pattern browser in a top-level window and turns a pick into a call on the session
 * followed by closing.
 */
#include "Penloom/browser/PatternBrowserWindow.h"

#include "OrvaneCore/ui/window/CloseShortcuts.h"
#include "OrvaneCore/ui/window/ScreenFit.h"
#include "Penloom/browser/PatternBrowserView.h"
#include "Penloom/browser/model/PatternBrowserSession.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QVBoxLayout>

namespace penloom {

// Qt::Window makes this a separate window even with a parent. The pick handler keeps a reference
// to the session, which must outlive the window.
PatternBrowserWindow::PatternBrowserWindow(PatternBrowserSession& session, QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("pattern-browser"));
    setWindowTitle(localizedText("Pattern.Browser.title"));
    setMinimumSize(360, 480);
    resize(980, 720);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    browser_ = new PatternBrowserView([this, &session](PatternKind kind, std::int64_t presetIndex) {
        session.pick(kind, presetIndex);
        close();
    });
    column->addWidget(browser_);
    orvane::addCloseShortcuts(*this);
    // Comes last because it has to work on the size set above.
    orvane::fitToScreen(*this);
}

}  // namespace penloom
