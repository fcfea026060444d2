/*
 * Feeds small documents to the push parser through a handler that flattens its callbacks into one
 * string, so a single comparison checks both order and nesting.
 */
#include "platform/xml/XMLParser.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace platform {
namespace {

/// Writes the events down, and throws at an element named "stop".
struct Recorder final : XMLParser::Handler {
    std::string events;

    void startElement(XMLElement element) override {
        if (element.name == "stop")
            throw std::domain_error("stopped");
        events += "(" + element.name;
    }
    void endElement() override { events += ")"; }
    void characters(std::string_view text) override { events += text; }
};

TEST(XMLParserTest, ReportsEventsInDocumentOrder) {
    Recorder recorder;
    XMLParser::parse("<a>1<b/> <?skip me?><c>2</c></a>\n", recorder);
    // The space before the processing instruction arrives as text; the instruction itself and the
    // final line break leave nothing behind.
    EXPECT_EQ(recorder.events, "(a1(b) (c2))");
}

TEST(XMLParserTest, HandlerExceptionEndsTheParseAndIsPassedOn) {
    Recorder recorder;
    EXPECT_THROW(XMLParser::parse("<a><stop/><b/></a>", recorder), std::domain_error);
    // The handler throws before it appends, and no closing event for "a" follows.
    EXPECT_EQ(recorder.events, "(a");
}

}  // namespace
}  // namespace platform
