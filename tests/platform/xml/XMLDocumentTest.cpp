/*
 * Checks what the XML reader accepts, what it converts and what it refuses. Accepted documents are
 * inspected as a tree of elements, while refused ones go through errorOf, which turns the
 * exception into text so that a test can look for the reason. Large inputs are generated by
 * repeating a pattern.
 */
#include "platform/xml/XMLDocument.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The text of the error that reading `xml` gives; empty when it reads.
std::string errorOf(std::string_view xml, const XMLLimits& limits = {}) {
    try {
        (void)XMLDocument::parse(xml, limits);
        return {};
    } catch (const XMLError& error) {
        return error.what();
    }
}

/// `count` copies of `pattern`, each with its index in place of "{}".
std::string numbered(std::string_view pattern, int count) {
    std::string text;
    // A pattern without "{}" is simply repeated, because fmt ignores surplus arguments.
    for (int index = 0; index < count; ++index)
        text += fmt::format(fmt::runtime(pattern), index);
    return text;
}

TEST(XMLDocumentTest, ReadsNamesAttributesTextAndChildren) {
    // The namespace declaration is not listed among the attributes. References are decoded once
    // only, so "&amp;#38;" ends as "&#38;" and not as "&".
    const XMLElement root = XMLDocument::parse(R"(<?xml version="1.0"?><!-- note -->
        <s:a xmlns:s="urn:s" s:id="1" id="&lt;&amp;&#xE9;&amp;#38;">x<b empty=""/>&gt;<![CDATA[<y>]]><u:c/></s:a>)")
                                .root;
    EXPECT_EQ(root.name, "s:a");
    EXPECT_EQ(root.localName(), "a");
    EXPECT_THAT(root.attributes,
                ElementsAre(XMLElement::Attribute{"s:id", "1"}, XMLElement::Attribute{"id", "<&é&#38;"}));
    // Joins the text on both sides of the child <b> with the CDATA section: "x", ">" and "<y>".
    EXPECT_EQ(root.text, "x><y>");
    ASSERT_EQ(root.children.size(), 2u);
    EXPECT_EQ(root.children[0].attribute("empty"), "");
    EXPECT_EQ(root.children[0].attribute("id"), std::nullopt);
    EXPECT_EQ(root.children[1].localName(), "c") << "an undeclared prefix is tolerated";
}

TEST(XMLDocumentTest, ConvertsOtherEncodingsToUTF8) {
    using namespace std::string_view_literals;
    // The last document is UTF-16 and contains zero bytes; the sv suffix keeps its full length,
    // where a plain C string would end at the first of them.
    for (const std::string_view xml : {"<?xml version='1.0' encoding='ISO-8859-1'?><a>\xE9</a>"sv,
                                       "\xEF\xBB\xBF<a>é</a>"sv, "\xFF\xFE<\0a\0>\0\xE9\0<\0/\0a\0>\0"sv})
        EXPECT_EQ(XMLDocument::parse(xml).root.text, "é") << xml;
}

TEST(XMLDocumentTest, AcceptsOrdinaryDoctypesWithoutApplyingThem) {
    const char* xml = R"(
        <!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 1.1//EN" "http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd" [
          <!ENTITY ns "http://www.w3.org/2000/svg">
          <!ATTLIST svg kind (a|b) "a">
        ]><svg xmlns="&ns;" xmlns:x="&ns;" id="[&ns;]">[&ns;&ns;]<g/></svg>)";
    const XMLElement root = XMLDocument::parse(xml).root;
    // The reference to ns is dropped from the value, leaving "[]", and the default for kind from
    // the DOCTYPE is not added.
    EXPECT_THAT(root.attributes, ElementsAre(XMLElement::Attribute{"id", "[]"}));
    EXPECT_EQ(root.text, "[]");
    EXPECT_EQ(root.children.size(), 1u);
}

TEST(XMLDocumentTest, RejectsEntitiesThatNeedExpansion) {
    // In turn: an entity built from another, one that refers to itself once "&#38;" is decoded,
    // one that holds markup, an external one and an external parameter entity.
    for (const char* declarations :
         {R"(<!ENTITY a "ha"><!ENTITY e "&a;&a;&a;">)", R"(<!ENTITY e "&#38;e;">)", R"(<!ENTITY e "<b/>">)",
          R"(<!ENTITY e SYSTEM "file:///etc/hostname">)", R"(<!ENTITY % e SYSTEM "file:///etc/hostname">%e;)"})
        EXPECT_THAT(errorOf(fmt::format("<!DOCTYPE a [{}]><a>&e;</a>", declarations)),
                    HasSubstr("\"e\" needs expansion"))
            << declarations;
}

TEST(XMLDocumentTest, RejectsMalformedDocuments) {
    for (const char* xml : {"", " ", "text", "<a", "<a><b></a>", "<a/><b/>", "<a/>x", "<a b='1' b='2'/>", "<a>&e;</a>",
                            "<a>\xFF</a>", "<?xml version='1.0' encoding='none'?><a/>"})
        EXPECT_THAT(errorOf(xml), HasSubstr("not well-formed")) << xml;
    // The wrong end tag follows two line breaks, so the message has to name the third line.
    EXPECT_THAT(errorOf("<a>\n\n</b>"), HasSubstr("line 3"));
}

TEST(XMLDocumentTest, LimitsAreInclusive) {
    const std::string xml = "<a x='1'><b/><b><c/></b></a>";
    // The nodes are a, x, b, b and c, and the deepest path is a, b, c. Limits of exactly 5 and 3
    // pass; each check below goes one lower.
    EXPECT_EQ(errorOf(xml, {.maxBytes = xml.size(), .maxDepth = 3, .maxNodes = 5}), "");
    EXPECT_THAT(errorOf(xml, {.maxBytes = xml.size() - 1}), HasSubstr("bytes"));
    EXPECT_THAT(errorOf(xml, {.maxDepth = 2}), HasSubstr("nested"));
    EXPECT_THAT(errorOf(xml, {.maxNodes = 4}), HasSubstr("elements and attributes"));
    // 256 attributes are the most that one element may have, as 257 are refused in the next test.
    // Many children with the same name are no problem.
    EXPECT_EQ(errorOf("<a" + numbered(" a{}=''", 256) + ">" + numbered("<b/>", 5000) + "</a>"), "");
}

TEST(XMLDocumentTest, RejectsDocumentsBuiltToTakeLong) {
    // Each input is expected to meet its own limit. The third never closes its tag, so the
    // attribute limit has to be reported rather than the malformed ending. In the fifth it is the
    // 60,000 distinct names that count, not the number of elements.
    const std::pair<std::string, const char*> cases[] = {
        {numbered("<a>", 100'000), "nested"},
        {"<a" + numbered(" a{}=''", 257) + "/>", "attributes on one element"},
        {"<a" + numbered(" a{}=''", 20'000), "attributes on one element"},
        {"<a" + numbered(" xmlns:n{}='urn:n'", 20'000) + "/>", "namespaces"},
        {"<a>" + numbered("<b{}/>", 60'000) + "</a>", "different names"},
        {"<!DOCTYPE a [<!ATTLIST a" + numbered(" a{} CDATA 'x'", 17) + ">]><a/>", "attribute defaults"},
        {"<!DOCTYPE a [<!ATTLIST a b (" + numbered("v{}|", 20'000) + "v) #IMPLIED>]><a/>", "DOCTYPE"},
    };
    for (const auto& [xml, reason] : cases)
        EXPECT_THAT(errorOf(xml), HasSubstr(reason));
}

TEST(XMLDocumentTest, ReadsAttributesOfManyMegabytes) {
    const std::string value(12'000'000, '1');
    // Compared inside EXPECT_TRUE so that a failure does not print both strings of 12 million
    // characters.
    EXPECT_TRUE(XMLDocument::parse("<a d='" + value + "'/>").root.attribute("d") == value);
}

}  // namespace
}  // namespace platform
