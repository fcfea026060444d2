#include "platform/xml/XMLParser.h"

#include <fmt/core.h>
#include <libxml/SAX2.h>
#include <libxml/parser.h>

#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <utility>

namespace platform {
namespace {

// libxml2 takes quadratic time in each of these, so they are bounded far above real documents.
constexpr int kMaxAttributesPerElement = 256;
constexpr int kMaxNamespacesInScope = 256;
constexpr int kMaxDistinctNames = 50'000;
constexpr int kMaxAttributeDefaults = 16;
constexpr std::size_t kMaxDoctypeBytes = 32 * 1024;

/// libxml2 lays an attribute out as local name, prefix, namespace, value start and value end.
constexpr int kFieldsPerAttribute = 5;
/// libxml2 lays a namespace out as prefix and URI.
constexpr int kFieldsPerNamespace = 2;

// Substitution resolves the built-in references; declared entities are all registered as empty.
// The library's own size limits give way to ours: plotter drawings can have very long attributes.
constexpr int kParserOptions = XML_PARSE_NONET | XML_PARSE_NOENT | XML_PARSE_HUGE;

std::string_view view(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

std::string_view view(const xmlChar* text, std::ptrdiff_t length) {
    return {reinterpret_cast<const char*>(text), static_cast<std::size_t>(length)};
}

std::string qualifiedName(const xmlChar* prefix, const xmlChar* localName) {
    return prefix ? fmt::format("{}:{}", view(prefix), view(localName)) : std::string(view(localName));
}

template <typename Count>
void requireAtMost(Count count, Count limit, std::string_view what) {
    if (count > limit)
        throw XMLError(fmt::format("The XML document has more than {} {}.", limit, what));
}

struct ContextDeleter {
    void operator()(xmlParserCtxt* context) const {
        xmlFreeDoc(context->myDoc);
        xmlFreeParserCtxt(context);
    }
};

/// One run of libxml2 over one document.
class ParseRun {
public:
    ParseRun(std::string_view bytes, XMLParser::Handler& handler, const XMLLimits& limits)
        : unread_(bytes), handler_(handler), limits_(limits) {}

    void run() {
        xmlSAXHandler callbacks = makeCallbacks();
        context_.reset(xmlCreateIOParserCtxt(&callbacks, nullptr, onRead, nullptr, this, XML_CHAR_ENCODING_NONE));
        if (!context_)
            throw std::bad_alloc();
        context_->_private = this;
        xmlCtxtUseOptions(context_.get(), kParserOptions);
        xmlParseDocument(context_.get());
        if (failure_)
            std::rethrow_exception(failure_);
        if (!context_->wellFormed || depth_ != 0)
            throw XMLError("The XML document is not well-formed.");
    }

private:
    static xmlSAXHandler makeCallbacks() {
        xmlSAXHandler callbacks{};
        callbacks.initialized = XML_SAX2_MAGIC;
        // The library keeps the declared entity names in an otherwise empty document. Without an
        // externalSubset callback it has no way to load a DTD.
        callbacks.startDocument = xmlSAX2StartDocument;
        callbacks.internalSubset = xmlSAX2InternalSubset;
        callbacks.getEntity = xmlSAX2GetEntity;
        callbacks.entityDecl = onEntityDeclaration;
        callbacks.attributeDecl = onAttributeDeclaration;
        callbacks.startElementNs = onStartElement;
        callbacks.endElementNs = onEndElement;
        callbacks.characters = onCharacters;
        callbacks.ignorableWhitespace = onCharacters;
        callbacks.cdataBlock = onCharacters;
        callbacks.serror = onError;
        return callbacks;
    }

    static ParseRun& of(void* context) {
        return *static_cast<ParseRun*>(static_cast<xmlParserCtxt*>(context)->_private);
    }

    /// Keeps exceptions out of the C library: the first one is held and cuts the input off.
    template <typename Step>
    void guarded(Step step) noexcept {
        if (failure_)
            return;
        try {
            step();
        } catch (...) {
            failure_ = std::current_exception();
        }
    }

    static int onRead(void* self, char* buffer, int capacity) {
        ParseRun& run = *static_cast<ParseRun*>(self);
        std::size_t count = 0;
        run.guarded([&] {
            run.checkParserTables();
            count = run.unread_.copy(buffer, static_cast<std::size_t>(capacity));
            run.unread_.remove_prefix(count);
            if (run.context_ && run.context_->inSubset)
                requireAtMost(run.doctypeBytes_ += count, kMaxDoctypeBytes, "bytes in its DOCTYPE");
        });
        return static_cast<int>(count);
    }

    /// Runs before every block of input, and so also catches a tag that has not ended yet.
    void checkParserTables() const {
        if (!context_)
            return;
        // The attribute table doubles as it grows; the exact count is checked when the tag ends.
        if (context_->maxatts > 4 * kFieldsPerAttribute * kMaxAttributesPerElement)
            checkAttributeCount(context_->maxatts / kFieldsPerAttribute);
        requireAtMost(context_->nsNr / kFieldsPerNamespace, kMaxNamespacesInScope, "namespaces");
        requireAtMost(xmlDictSize(context_->dict), kMaxDistinctNames, "different names");
    }

    static void checkAttributeCount(int count) {
        requireAtMost(count, kMaxAttributesPerElement, "attributes on one element");
    }

    static void onEntityDeclaration(void* context, const xmlChar* name, int type, const xmlChar* /*publicID*/,
                                    const xmlChar* /*systemID*/, xmlChar* content) {
        of(context).guarded([&] {
            if (type != XML_INTERNAL_GENERAL_ENTITY || view(content).find_first_of("&<") != std::string_view::npos)
                throw XMLError(
                    fmt::format("The XML entity \"{}\" needs expansion, which is not supported.", view(name)));
            xmlChar nothing[] = "";
            if (!xmlGetPredefinedEntity(name))
                xmlSAX2EntityDecl(context, name, type, nullptr, nullptr, nothing);
        });
    }

    static void onAttributeDeclaration(void* context, const xmlChar* /*element*/, const xmlChar* /*name*/, int /*type*/,
                                       int /*presence*/, const xmlChar* defaultValue, xmlEnumeration* choices) {
        xmlFreeEnumeration(choices);
        ParseRun& run = of(context);
        if (defaultValue)
            run.guarded([&] { requireAtMost(++run.attributeDefaults_, kMaxAttributeDefaults, "attribute defaults"); });
    }

    static void onStartElement(void* context, const xmlChar* localName, const xmlChar* prefix, const xmlChar* /*uri*/,
                               int /*namespaceCount*/, const xmlChar** /*namespaces*/, int attributeCount,
                               int defaultedCount, const xmlChar** attributes) {
        ParseRun& run = of(context);
        // Defaults from the DOCTYPE come last and are left out, like the rest of the DTD.
        run.guarded(
            [&] { run.startElement(qualifiedName(prefix, localName), attributes, attributeCount - defaultedCount); });
    }

    void startElement(std::string name, const xmlChar** fields, int attributeCount) {
        checkAttributeCount(attributeCount);
        requireAtMost(++depth_, limits_.maxDepth, "levels of nested elements");
        nodes_ += 1 + static_cast<std::size_t>(attributeCount);
        requireAtMost(nodes_, limits_.maxNodes, "elements and attributes");

        XMLElement element;
        element.name = std::move(name);
        element.attributes.reserve(static_cast<std::size_t>(attributeCount));
        for (int index = 0; index < attributeCount; ++index, fields += kFieldsPerAttribute)
            element.attributes.push_back(
                {qualifiedName(fields[1], fields[0]), std::string(view(fields[3], fields[4] - fields[3]))});
        handler_.startElement(std::move(element));
    }

    static void onEndElement(void* context, const xmlChar* /*localName*/, const xmlChar* /*prefix*/,
                             const xmlChar* /*uri*/) {
        ParseRun& run = of(context);
        run.guarded([&] {
            --run.depth_;
            run.handler_.endElement();
        });
    }

    static void onCharacters(void* context, const xmlChar* text, int length) {
        ParseRun& run = of(context);
        run.guarded([&] { run.handler_.characters(view(text, length)); });
    }

    /// Lesser errors, such as an undeclared namespace prefix, leave a document readable.
    static void onError(void* context, xmlError* error) {
        if (error->level != XML_ERR_FATAL)
            return;
        of(context).guarded([&] {
            const std::string_view message = error->message ? error->message : "";
            throw XMLError(fmt::format("The XML document is not well-formed in line {}: {}", error->line,
                                       message.substr(0, message.find('\n'))));
        });
    }

    std::string_view unread_;
    XMLParser::Handler& handler_;
    const XMLLimits& limits_;
    std::unique_ptr<xmlParserCtxt, ContextDeleter> context_;
    std::exception_ptr failure_;
    std::size_t depth_ = 0;
    std::size_t nodes_ = 0;
    std::size_t doctypeBytes_ = 0;
    int attributeDefaults_ = 0;
};

void ignoreMessage(void* /*context*/, const char* /*format*/, ...) {}

void prepareLibrary() {
    static std::once_flag initialised;
    std::call_once(initialised, xmlInitParser);
    // Encoding errors bypass the parser's callback and would be printed; this setting is per thread.
    xmlSetGenericErrorFunc(nullptr, ignoreMessage);
}

}  // namespace

void XMLParser::parse(std::string_view bytes, Handler& handler, const XMLLimits& limits) {
    requireAtMost(bytes.size(), limits.maxBytes, "bytes");
    prepareLibrary();
    ParseRun(bytes, handler, limits).run();
}

}  // namespace platform
