#pragma once

#include "platform/system/Files.h"
#include "platform/system/TemporaryDirectory.h"

#include <gmock/gmock.h>

namespace penloom::extensions {

/// An empty package folder, and a place for the programs' output.
class PackageFixture : public testing::Test {
protected:
    PackageFixture() { platform::createDirectories(package); }

    /// A PDF whose page has these dictionary entries and a black 50 × 25 point block at (10, 20).
    static std::string pdfWithPage(const std::string& entries) {
        return "%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
               "2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj\n"
               "3 0 obj << /Type /Page /Parent 2 0 R /Contents 4 0 R " +
               entries +
               " >> endobj\n"
               "4 0 obj << /Length 16 >> stream\n10 20 50 25 re f\nendstream endobj\ntrailer << /Root 1 0 R >>\n";
    }

    platform::TemporaryDirectory folder;
    std::filesystem::path package = folder.path() / "My Drawing.penloom";
    std::filesystem::path thumbnail = package / "thumbnail.pdf";
    std::filesystem::path output = folder.path() / "output";
};

}  // namespace penloom::extensions
