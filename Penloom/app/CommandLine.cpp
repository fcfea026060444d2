#include "Penloom/app/CommandLine.h"

#include "Penloom/widgets/LocalizedText.h"
#include "platform/system/Bundle.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace penloom {
using orvane::toQt;
namespace {

// The options that QGuiApplication and QApplication take from the command line, with one or two leading dashes.
const QStringList kQtOptionsWithValue = {
    "platform",     "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon", "qwindowtitle",
    "display",      "geometry",           "title",         "name",   "style",           "stylesheet",  "session",
    "qmljsdebugger"};
const QStringList kQtFlags = {"reverse", "nograb", "dograb", "sync", "widgetcount"};

/// The arguments without those that are for Qt, which the application made later reads for itself.
QStringList ownArguments(const QStringList& arguments) {
    QStringList own;
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString& argument = arguments[index];
        QString name = argument.startsWith("--") ? argument.mid(2) : argument.startsWith('-') ? argument.mid(1) : "";
        name = name.section('=', 0, 0);
        if (index > 0 && kQtOptionsWithValue.contains(name)) {
            if (!argument.contains('='))
                ++index;
        } else if (index == 0 || !kQtFlags.contains(name)) {
            own.push_back(argument);
        }
    }
    return own;
}

}  // namespace

std::vector<std::filesystem::path> documentsOnCommandLine(int argc, char** argv) {
    // A core application has no display; it goes before the one that has.
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(toQt(platform::Bundle::kName));
    QCoreApplication::setApplicationVersion(toQt(platform::Bundle::version()));

    QCommandLineParser parser;
    parser.setApplicationDescription(localizedText("CommandLine.description"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument("documents", localizedText("CommandLine.documents"), "[DOCUMENT.penloom...]");
    parser.process(ownArguments(QCoreApplication::arguments()));

    std::vector<std::filesystem::path> documents;
    for (const QString& argument : parser.positionalArguments())
        documents.emplace_back(argument.toStdString());
    return documents;
}

}  // namespace penloom
