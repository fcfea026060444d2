#pragma once

#include "OrvaneCore/documentation/markdown/MarkdownNode.h"

#include <functional>
#include <memory>

struct cmark_node;

namespace orvane {

/// CommonMark with tables, strikethrough, task lists and bare links. HTML in it counts as text, its comments as
/// nothing.
class MarkdownDocument {
public:
    using Visitor = std::function<void(const MarkdownNode&)>;

    /// Any text is valid.
    explicit MarkdownDocument(std::string_view markdown);

    /// Visits the nodes in reading order, each before and after its children. Does not recurse, however deep they are.
    void walk(const Visitor& enter, const Visitor& leave) const;

private:
    std::shared_ptr<cmark_node> root_;
};

}  // namespace orvane
