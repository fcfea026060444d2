#include "Penloom/app/CommandLine.h"
#include "Penloom/app/MainQueueBridge.h"
#include "Penloom/app/PenloomApp.h"
#include "Penloom/widgets/IndicatorContrastStyle.h"
#include "Penloom/widgets/LocalizedText.h"
#include "Penloom/widgets/WheelGuard.h"
#include "platform/system/Bundle.h"
#include "platform/system/TaskPool.h"

#include <QApplication>
#include <QFile>
#include <QIcon>

using namespace penloom;
using namespace platform;
using orvane::toQt;

namespace {

/// How long cancelled background work gets to clean up after itself at exit.
constexpr std::chrono::seconds kExitGracePeriod{2};

void describeApplication() {
    QApplication::setApplicationName(toQt(Bundle::kName));
    QApplication::setApplicationDisplayName(toQt(Bundle::kName));
    QApplication::setApplicationVersion(toQt(Bundle::version()));
    QApplication::setDesktopFileName("penloom");
    if (const auto icon = Bundle::main().find("icons/penloom.svg"))
        QApplication::setWindowIcon(QIcon(QFile::decodeName(icon->c_str())));
}

int run(int argc, char** argv) {
    const std::vector<std::filesystem::path> documents = documentsOnCommandLine(argc, argv);
    QApplication application(argc, argv);
    describeApplication();
    QApplication::setStyle(new IndicatorContrastStyle);
    WheelGuard wheelGuard;
    application.installEventFilter(&wheelGuard);
    const MainQueueBridge bridge;
    PenloomApp app;
    app.launch(documents);
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    const int status = run(argc, argv);
    // Every save has ended and all other work is cancelled. A worker that has yet to notice must neither hold up the
    // exit nor see the static objects destroyed under it.
    TaskPool::shared().waitUntilIdle(kExitGracePeriod);
    std::quick_exit(status);
}
