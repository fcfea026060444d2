// penloom-preview: shows a document package's page in a window, or writes it as a PDF.

#include "extensions/package/PackageThumbnail.h"
#include "extensions/package/PageRendering.h"
#include "extensions/preview/PreviewWindow.h"
#include "platform/system/Files.h"

#include <QApplication>
#include <QDir>

#include <algorithm>
#include <iostream>

using namespace penloom::extensions;

namespace {

constexpr int kUsageError = 2;
constexpr int kPagePixels = 2560;  ///< Sharp in a maximised window.

int showWindow(const std::string& package, int argc, char** argv) {
    // Rendering forks, so it must come before QApplication, which may start threads. An error here
    // also reaches main before any window exists.
    const std::string png = provideThumbnail(package, kPagePixels);
    const QApplication application(argc, argv);
    PreviewWindow window(QDir(QString::fromStdString(package)).dirName(), QImage::fromData(QByteArrayView(png)));
    window.show();
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::optional<std::string> output;
    // The option needs a value after it. A trailing "--pdf" stays among the arguments and fails
    // the check below, as does any unknown option.
    if (const auto option = std::ranges::find(arguments, "--pdf"); arguments.end() - option >= 2) {
        // Copied before the erase, which moves later arguments into these places.
        output = option[1];
        arguments.erase(option, option + 2);
    }
    if (arguments.size() != 1 || arguments[0].starts_with('-')) {
        std::cerr << "Usage: penloom-preview [--pdf OUTPUT.pdf] DOCUMENT.penloom\n";
        return kUsageError;
    }
    try {
        if (!output)
            return showWindow(arguments[0], argc, argv);
        // The PDF is written as it stands, without being parsed or rendered, so this path needs
        // neither a child process nor a display.
        platform::writeFileAtomically(*output, providePreview(arguments[0]));
    } catch (const platform::Error& error) {
        std::cerr << "penloom-preview: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
