#include "platform/graphics/PdfPageWriter.h"

#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "platform/system/TaskPool.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace platform {
namespace {

constexpr int kDecimals = 4;
/// Deflate's fastest level: the pages are mostly digits, which every level packs to about the same size.
constexpr int kCompressionLevel = 1;
constexpr std::size_t kBytesPerPoint = 20;
/// About how much of the page goes into one of its content streams.
constexpr std::size_t kStreamBytes = 1 << 20;

/// The shortest fixed-point text that reads back as `value`; PDF has no exponents.
void appendExact(std::string& out, double value) {
    char buffer[400];
    out.append(buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed).ptr);
}

double unitInterval(double value) {
    return std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 1;
}

void appendColor(std::string& out, const Color& color, std::string_view operation) {
    for (const double component : {color.red, color.green, color.blue}) {
        appendExact(out, unitInterval(component));
        out += ' ';
    }
    out += operation;
    out += '\n';
}

/// Any other pattern would make the page unreadable.
bool isDrawableDash(const std::vector<double>& dash) {
    return std::ranges::all_of(dash, [](double length) { return std::isfinite(length) && length >= 0; }) &&
           std::ranges::any_of(dash, [](double length) { return length > 0; });
}

std::string deflated(std::string_view data) {
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
                  static_cast<uLong>(data.size()), kCompressionLevel) != Z_OK)
        throw Error("The PDF page could not be compressed.");
    packed.resize(size);
    return packed;
}

/// Numbers objects as they are added and notes where each starts, for the cross-reference table.
class ObjectWriter {
public:
    ObjectWriter() { file_ = "%PDF-1.5\n%\xE2\xE3\xCF\xD3\n"; }

    /// Writes the next object, numbered from 1 up.
    void add(std::string_view body) {
        offsets_.push_back(file_.size());
        file_ += std::to_string(offsets_.size()) + " 0 obj\n";
        file_ += body;
        file_ += "\nendobj\n";
    }

    /// The file, with the first object as its root.
    std::string finish() && {
        const std::size_t table = file_.size();
        file_ += "xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n";
        for (const std::size_t offset : offsets_) {
            char entry[21];
            std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
            file_.append(entry, 20);
        }
        file_ += "trailer\n<< /Size " + std::to_string(offsets_.size() + 1) + " /Root 1 0 R >>\nstartxref\n" + std::to_string(table) + "\n%%EOF\n";
        return std::move(file_);
    }

private:
    std::string file_;
    std::vector<std::size_t> offsets_;
};

}  // namespace

PdfPageWriter::PdfPageWriter(Size pageSize) : pageSize_(pageSize) {
    if (!(pageSize.width > 0 && pageSize.height > 0 && std::isfinite(pageSize.width * pageSize.height)))
        throw Error("The PDF page has no valid size.");
    // PDF's origin is the bottom left corner.
    content_ = "1 0 0 -1 0 ";
    appendExact(content_, pageSize.height);
    content_ += " cm\n";
}

void PdfPageWriter::concatenate(const AffineTransform& transform) {
    if (!transform.inverted()) {
        // One that collapses the plane hides what follows.
        content_ += "0 0 0 0 re W n\n";
        return;
    }
    for (const double value : {transform.a, transform.b, transform.c, transform.d, transform.tx, transform.ty}) {
        appendExact(content_, value);
        content_ += ' ';
    }
    content_ += "cm\n";
}

void PdfPageWriter::fill(const Rect& rect, const Color& color) {
    if (!rect.isFinite())
        return;
    setOpacity(color.alpha);
    appendColor(content_, color, "rg");
    for (const double value : {rect.x, rect.y, rect.width, rect.height}) {
        appendNumber(value);
        content_ += ' ';
    }
    content_ += "re f\n";
}

void PdfPageWriter::setStroke(const StrokeStyle& style) {
    inks_ = std::isfinite(style.width);
    if (!inks_)
        return;
    setOpacity(style.color.alpha);
    appendColor(content_, style.color, "RG");
    appendNumber(std::max(style.width, 0.0));
    content_ += " w " + std::to_string(static_cast<int>(style.cap)) + " J " +
                std::to_string(static_cast<int>(style.join)) + " j\n";
    std::vector<double> dash = isDrawableDash(style.dash) ? style.dash : std::vector<double>{};
    const double phase = dash.empty() || !std::isfinite(style.dashPhase) ? 0 : style.dashPhase;
    if (dash == dash_ && phase == dashPhase_)
        return;
    content_ += '[';
    for (const double length : dash) {
        appendNumber(length);
        content_ += ' ';
    }
    if (!dash.empty())
        content_.pop_back();
    content_ += "] ";
    appendNumber(phase);
    content_ += " d\n";
    dash_ = std::move(dash);
    dashPhase_ = phase;
}

void PdfPageWriter::stroke(std::span<const Point> points) {
    if (!inks_)
        return;
    content_.reserve(content_.size() + points.size() * kBytesPerPoint);
    bool inked = false;
    for (auto first = points.begin(); first != points.end();) {
        const auto end = std::ranges::find_if_not(first, points.end(), &Point::isFinite);
        if (end - first >= 2) {
            appendPoint(*first, 'm');
            for (auto point = first + 1; point != end; ++point)
                appendPoint(*point, 'l');
            inked = true;
        }
        first = std::ranges::find_if(end, points.end(), &Point::isFinite);
    }
    if (inked)
        content_ += "S\n";
}

std::string PdfPageWriter::finish() {
    ObjectWriter objects;
    objects.add("<< /Type /Catalog /Pages 2 0 R >>");
    objects.add("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");

    // Separate streams, which a reader joins, compress side by side.
    std::vector<std::string_view> pieces;
    for (std::string_view rest = content_; !rest.empty();) {
        const std::size_t end = std::min(rest.find('\n', kStreamBytes), rest.size() - 1) + 1;
        pieces.push_back(rest.substr(0, end));
        rest.remove_prefix(end);
    }
    std::vector<std::string> streams(pieces.size());
    TaskPool::shared().forEachIndex(TaskPriority::userInitiated, pieces.size(),
                                    [&](std::size_t index) { streams[index] = deflated(pieces[index]); });

    const int firstStream = 4;
    const int firstState = firstStream + static_cast<int>(streams.size());
    std::string page = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ";
    appendExact(page, pageSize_.width);
    page += ' ';
    appendExact(page, pageSize_.height);
    page += "] /Contents [";
    for (int stream = 0; stream < std::ssize(streams); ++stream)
        page += ' ' + std::to_string(firstStream + stream) + " 0 R";
    page += " ] /Resources << /ExtGState <<";
    for (int state = 0; state < std::ssize(opacityStates_); ++state)
        page += " /a" + std::to_string(state) + ' ' + std::to_string(firstState + state) + " 0 R";
    page += " >> >> >>";
    objects.add(page);

    for (const std::string& stream : streams)
        objects.add("<< /Length " + std::to_string(stream.size()) + " /Filter /FlateDecode >>\nstream\n" + stream +
                    "\nendstream");

    std::vector<double> alphas(opacityStates_.size());
    for (const auto& [alpha, state] : opacityStates_)
        alphas[static_cast<std::size_t>(state)] = alpha;
    for (const double alpha : alphas) {
        std::string state = "<< /Type /ExtGState /CA ";
        appendExact(state, alpha);
        state += " /ca ";
        appendExact(state, alpha);
        objects.add(state + " >>");
    }
    return std::move(objects).finish();
}

void PdfPageWriter::setOpacity(double alpha) {
    alpha = unitInterval(alpha);
    if (alpha == opacity_)
        return;
    const auto [state, isNew] = opacityStates_.try_emplace(alpha, static_cast<int>(opacityStates_.size()));
    content_ += "/a" + std::to_string(state->second) + " gs\n";
    opacity_ = alpha;
}

void PdfPageWriter::appendNumber(double value) {
    const std::size_t start = content_.size();
    appendFixed(content_, value, kDecimals);
    if (content_.find('.', start) == std::string::npos)
        return;
    // Trailing zeros say nothing; "-0" is zero.
    while (content_.back() == '0')
        content_.pop_back();
    if (content_.back() == '.')
        content_.pop_back();
    if (std::string_view(content_).substr(start) == "-0")
        content_.erase(start, 1);
}

void PdfPageWriter::appendPoint(Point point, char operation) {
    appendNumber(point.x);
    content_ += ' ';
    appendNumber(point.y);
    content_ += ' ';
    content_ += operation;
    content_ += '\n';
}

}  // namespace platform
