#include "Penloom/document/PenloomDocument.h"
#include "Penloom/document/snapshot/ExportInputs.h"
#include "Penloom/export/writers/PDFExporter.h"
#include "Penloom/export/writers/SVGExporter.h"
#include "fuzz/ScratchFolder.h"

#include <fstream>

using namespace penloom;

// A package as a stranger could send it, taken the whole way a user's would go: opened, every layer drawn, and
// written as SVG and PDF.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const std::filesystem::path package = fuzzScratchFolder() / "Drawing.penloom";
    std::filesystem::create_directories(package);
    std::ofstream(package / "document.json", std::ios::binary | std::ios::trunc) << std::string_view(data, size);
    std::shared_ptr<PenloomDocument> document;
    try {
        document = PenloomDocument::open(package);
    } catch (const platform::Error&) {
        return 0;
    }
    const ExportSnapshot snapshot = ExportInputs::capture(document->model()).makeSnapshot(0.1);
    std::ignore = SVGExporter::svgString(snapshot);
    std::ignore = PDFExporter::pdfData(snapshot);
    return 0;
}
