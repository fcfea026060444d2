/*
 * Turns the parser's events into a tree with a stack of open elements. A start pushes, text goes
 * to the innermost element, and an end moves the finished element into its parent, or into the
 * root once the stack is empty.
 */
#include "platform/xml/XMLDocument.h"

#include "platform/xml/XMLParser.h"

#include <utility>

namespace platform {
namespace {

class TreeBuilder final : public XMLParser::Handler {
public:
    explicit TreeBuilder(XMLElement& root) : root_(root) {}

    void startElement(XMLElement element) override { open_.push_back(std::move(element)); }

    void endElement() override {
        XMLElement finished = std::move(open_.back());
        open_.pop_back();
        if (open_.empty())
            root_ = std::move(finished);
        else
            open_.back().children.push_back(std::move(finished));
    }

    // Pieces are joined across children: "a<b>x</b>c" leaves "ac" in the outer element.
    void characters(std::string_view text) override { open_.back().text += text; }

private:
    XMLElement& root_;
    std::vector<XMLElement> open_;
};

}  // namespace

XMLDocument XMLDocument::parse(std::string_view bytes, const XMLLimits& limits) {
    XMLDocument document;
    TreeBuilder builder(document.root);
    XMLParser::parse(bytes, builder, limits);
    return document;
}

}  // namespace platform
