/*
 * Runs a script that checks the layering of libraries on small source trees and compares its exit
 * code and output with what each tree should give. A tree is a list of paths and contents that the
 * test writes to a temporary folder, so the script works on real files. The trees share two
 * correctly linked libraries, to which the faulty ones add files.
 */
#include "platform/system/TemporaryDirectory.h"
#include "tests/support/Tools.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// `name` ends up in the name of the test, where GoogleTest takes only letters, digits and
// underscores, and it must be unique within the suite.
struct Tree {
    const char* name;
    std::vector<std::pair<const char*, const char*>> files;  ///< Path below the root, and contents.
    const char* fault;                                       ///< Part of the line that names it; none for a clean tree.
};

/// A document library below the writers, as the layers have it.
const std::vector<std::pair<const char*, const char*>> kLayers = {
    {"Penloom/document/CMakeLists.txt", "penloom_library(penloom_document)"},
    {"Penloom/document/PenloomDocument.h", "#pragma once\n"},
    {"Penloom/export/writers/CMakeLists.txt", "penloom_library(penloom_writers PUBLIC penloom_document)"},
    {"Penloom/export/writers/DocumentThumbnail.h", "#pragma once\n#include \"Penloom/document/PenloomDocument.h\"\n"},
};

// Appends to a copy, so the common files stay as they are for the other trees.
std::vector<std::pair<const char*, const char*>> layersWith(std::vector<std::pair<const char*, const char*>> more) {
    auto files = kLayers;
    files.insert(files.end(), more.begin(), more.end());
    return files;
}

class CheckLayersTest : public testing::TestWithParam<Tree> {};

TEST_P(CheckLayersTest, RefusesAnIncludeOrALinkThatRunsUpTheLayers) {
    const platform::TemporaryDirectory root;
    for (const auto& [path, contents] : GetParam().files) {
        // An output stream creates no folders, so the parents come first. The temporary stream
        // below closes at the end of its statement, which puts the contents on disk before the
        // script runs.
        fs::create_directories((root.path() / path).parent_path());
        std::ofstream(root.path() / path) << contents;
    }
    // The shell joins the error output to the standard output, so a fault is found in either. The
    // script and the root are passed as `$0` and `$1` instead of being pasted in, so spaces in a
    // path do no harm.
    const test::ToolResult result =
        test::runTool({"sh", "-c", "python3 \"$0\" \"$1\" 2>&1", CHECK_LAYERS, root.path()});
    if (const char* fault = GetParam().fault) {
        EXPECT_EQ(result.exitCode, 1) << result.output;
        // The code alone would not do, because Python also ends with 1 on an uncaught exception.
        EXPECT_THAT(result.output, HasSubstr(fault));
    } else {
        EXPECT_EQ(result.exitCode, 0) << result.output;
    }
}

// Each faulty tree breaks one rule: an include without a link, a link from the document layer to
// the export layer, or a toolkit header in a toolkit-free library.
INSTANTIATE_TEST_SUITE_P(
    Trees, CheckLayersTest,
    testing::Values(
        Tree{"Layered", kLayers, nullptr},
        Tree{"AnIncludeOfAnUnlinkedLibrary",
             layersWith({{"Penloom/document/session/CMakeLists.txt",
                          "penloom_library(penloom_session PUBLIC penloom_document)"},
                         {"Penloom/document/session/DocumentSession.cpp",
                          "#include \"Penloom/export/writers/DocumentThumbnail.h\"\n"}}),
             "penloom_session includes \"Penloom/export/writers/DocumentThumbnail.h\" of penloom_writers"},
        // A private link from the document to the writers would let the same include through.
        Tree{"ALinkBackDownTheLayers",
             layersWith({{"Penloom/document/session/CMakeLists.txt",
                          "penloom_library(penloom_session PUBLIC penloom_document PRIVATE penloom_writers)"},
                         {"Penloom/document/session/DocumentSession.cpp",
                          "#include \"Penloom/export/writers/DocumentThumbnail.h\"\n"}}),
             "penloom_session of Penloom/document links penloom_writers of Penloom/export"},
        Tree{"AToolkitHeaderInTheCore", layersWith({{"Penloom/document/Layer.cpp", "#include <QString>\n"}}),
             "penloom_document is toolkit-free but includes <QString>"}),
    [](const testing::TestParamInfo<Tree>& info) { return std::string(info.param.name); });

}  // namespace
