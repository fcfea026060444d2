#pragma once

#include "platform/xml/XMLElement.h"
#include "platform/xml/XMLError.h"
#include "platform/xml/XMLLimits.h"

#include <string_view>

namespace platform {

/// Event-driven reader of untrusted XML; separate calls may run on several threads at once.
///
/// A DOCTYPE is accepted, but nothing it names is loaded and no declared entity is expanded:
/// a reference to a plain-text entity (drawing programs name their namespaces that way) reads as
/// nothing, and declaring a nested, external or parameter entity is an error.
class XMLParser {
public:
    /// Receives a document's content in order. What it throws ends the parse and is passed on.
    class Handler {
    public:
        virtual ~Handler() = default;
        /// An element begins; it has its name and attributes, but no children or text.
        virtual void startElement(XMLElement element) = 0;
        /// The innermost open element ends.
        virtual void endElement() {}
        /// A piece of character data or CDATA of the innermost open element.
        virtual void characters(std::string_view /*text*/) {}
    };

    /// Reads the whole document into `handler`. Throws `XMLError`, possibly after some events.
    static void parse(std::string_view bytes, Handler& handler, const XMLLimits& limits = {});
};

}  // namespace platform
