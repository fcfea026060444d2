#include "platform/graphics/PdfPageWriter.h"

#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "platform/graphics/BitmapContext.h"
#include "platform/graphics/LiteralDeflate.h"
#include "platform/system/TaskPool.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <initializer_list>

namespace platform {
namespace {

constexpr int kDecimals = 4;
/// Deflate's fastest level: the pages are mostly digits, which every level packs to about the same size.
constexpr int kCompressionLevel = 1;
/// The most a point takes when both its numbers are written by `writeShortNumber`: two of 18 and four more.
constexpr std::size_t kMaxShortPointBytes = 2 * 18 + 4;
/// How much of a stream is compressed on one thread: small enough that a page's image keeps every core busy, and
/// large enough that starting afresh costs a few tenths of a percent of its size.
constexpr std::size_t kPieceBytes = 1 << 18;
/// How many pixels of an image are unpremultiplied on one thread.
constexpr std::size_t kPixelsPerBand = 1 << 16;

/// The shortest fixed-point text that reads back as `value`; PDF has no exponents.
void appendExact(std::string& out, double value) {
    char buffer[400];
    out.append(buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed).ptr);
}

/// Writes `value` with `kDecimals` decimals, its trailing zeros dropped and "-0" as "0", as `appendNumber` does, by
/// way of a whole number of its last decimal; at most 18 characters. Null, with nothing written, for values beyond
/// that or halves the product may have rounded to, which take the slow path.
char* writeShortNumber(char* out, double value) {
    const std::optional<std::int64_t> units = wholeDecimalUnits(value, kDecimals);
    if (!units)
        return nullptr;
    const std::int64_t rounded = *units;
    static_assert(kDecimals == 4);
    if (rounded == 0) {
        *out = '0';
        return out + 1;
    }
    if (std::signbit(value))
        *out++ = '-';
    std::int64_t integer = rounded / 10'000;
    auto decimals = static_cast<int>(rounded % 10'000);
    int length = 1;
    for (std::int64_t bound = 10; integer >= bound && length < 12; bound *= 10)
        ++length;
    out += length;
    for (char* digit = out; digit != out - length; integer /= 10)
        *--digit = static_cast<char>('0' + integer % 10);
    if (decimals == 0)
        return out;
    // All four decimals, of which those after the last that is not zero are then left out.
    out[0] = '.';
    out[1] = static_cast<char>('0' + decimals / 1000);
    out[2] = static_cast<char>('0' + decimals / 100 % 10);
    out[3] = static_cast<char>('0' + decimals / 10 % 10);
    out[4] = static_cast<char>('0' + decimals % 10);
    return out + (decimals % 10 != 0 ? 5 : decimals % 100 != 0 ? 4 : decimals % 1000 != 0 ? 3 : 2);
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

/// How a piece of a stream is packed.
enum class Packing {
    /// zlib's search for repeats, for images.
    repeats,
    /// Codes for single bytes only, for the page's drawing: its digits repeat too seldom for the search to pay (it
    /// takes most of the time and saves less than a tenth of the size).
    literals,
};

/// One zlib stream, its pieces packed side by side: each starts afresh and ends on a byte, so they join up.
std::string deflated(std::string_view data, Packing packing) {
    std::vector<std::string_view> pieces;
    for (std::size_t first = 0; first < data.size(); first += kPieceBytes)
        pieces.push_back(data.substr(first, kPieceBytes));
    std::vector<std::string> packed(std::max<std::size_t>(pieces.size(), 1));
    std::vector<uLong> checksums(packed.size(), adler32(0, nullptr, 0));
    TaskPool::shared().forEachIndex(TaskPriority::userInitiated, packed.size(), [&](std::size_t index) {
        const std::string_view piece = pieces.empty() ? std::string_view() : pieces[index];
        checksums[index] =
            adler32(checksums[index], reinterpret_cast<const Bytef*>(piece.data()), static_cast<uInt>(piece.size()));
        if (packing == Packing::literals) {
            packed[index] = deflateLiterals(piece, index + 1 == packed.size());
            return;
        }
        z_stream stream{};
        if (deflateInit2(&stream, kCompressionLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
            throw Error("The PDF page could not be compressed.");
        std::string& out = packed[index];
        out.resize(deflateBound(&stream, static_cast<uLong>(piece.size())) + 16);
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.data()));
        stream.avail_in = static_cast<uInt>(piece.size());
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = static_cast<uInt>(out.size());
        const int status = deflate(&stream, index + 1 == packed.size() ? Z_FINISH : Z_SYNC_FLUSH);
        // Cut, never grow: GCC cannot see that avail_out stays within the string, and warns of a huge resize.
        out.erase(out.size() - stream.avail_out);
        deflateEnd(&stream);
        if (status != Z_STREAM_END && status != Z_OK)
            throw Error("The PDF page could not be compressed.");
    });

    std::string result = "\x78\x01";
    std::size_t size = result.size() + 4;
    for (const std::string& piece : packed)
        size += piece.size();
    result.reserve(size);
    uLong checksum = checksums.front();
    for (std::size_t index = 0; index < packed.size(); ++index) {
        result += packed[index];
        if (index > 0)
            checksum = adler32_combine(checksum, checksums[index], static_cast<z_off_t>(pieces[index].size()));
    }
    for (const int shift : {24, 16, 8, 0})
        result += static_cast<char>(checksum >> shift & 0xFF);
    return result;
}

/// Numbers objects as they are added and notes where each starts, for the cross-reference table.
class ObjectWriter {
public:
    ObjectWriter() { file_ = "%PDF-1.5\n%\xE2\xE3\xCF\xD3\n"; }

    /// Writes the next object, numbered from 1 up, of `parts` one after the other.
    void add(std::initializer_list<std::string_view> parts) {
        offsets_.push_back(file_.size());
        file_ += std::to_string(offsets_.size()) + " 0 obj\n";
        for (const std::string_view part : parts)
            file_ += part;
        file_ += "\nendobj\n";
    }

    /// Makes room for `size` bytes more, so that large streams are copied once.
    void reserve(std::size_t size) { file_.reserve(file_.size() + size); }

    /// The file, with the first object as its root.
    std::string finish() && {
        const std::size_t table = file_.size();
        file_ += "xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n";
        for (const std::size_t offset : offsets_) {
            char entry[21];
            std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
            file_.append(entry, 20);
        }
        file_ += "trailer\n<< /Size " + std::to_string(offsets_.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
                 std::to_string(table) + "\n%%EOF\n";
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
    // The points are written straight into room made for them at the end of the content, which is cut back to what
    // they took; the rare one whose numbers are too long for that room goes by way of `appendPoint`.
    std::size_t used = content_.size();
    const auto makeRoom = [&](std::size_t pointCount) { content_.resize(used + pointCount * kMaxShortPointBytes); };
    const auto writePoint = [&](Point point, char operation, std::size_t pointsLeft) {
        char* const start = content_.data() + used;
        char* next = writeShortNumber(start, point.x);
        if (next != nullptr) {
            *next++ = ' ';
            next = writeShortNumber(next, point.y);
        }
        if (next != nullptr) {
            next[0] = ' ';
            next[1] = operation;
            next[2] = '\n';
            used = static_cast<std::size_t>(next + 3 - content_.data());
            return;
        }
        content_.resize(used);
        appendPoint(point, operation);
        used = content_.size();
        makeRoom(pointsLeft);
    };

    makeRoom(points.size());
    bool inked = false;
    for (auto first = points.begin(); first != points.end();) {
        const auto end = std::ranges::find_if_not(first, points.end(), &Point::isFinite);
        if (end - first >= 2) {
            for (auto point = first; point != end; ++point)
                writePoint(*point, point == first ? 'm' : 'l', static_cast<std::size_t>(points.end() - point));
            inked = true;
        }
        first = std::ranges::find_if(end, points.end(), &Point::isFinite);
    }
    content_.resize(used);
    if (inked)
        content_ += "S\n";
}

std::string PdfPageWriter::finish() {
    ObjectWriter objects;
    objects.add({"<< /Type /Catalog /Pages 2 0 R >>"});
    objects.add({"<< /Type /Pages /Kids [3 0 R] /Count 1 >>"});

    const int firstState = 5;
    const int firstImage = firstState + static_cast<int>(opacityStates_.size());
    std::string page = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ";
    appendExact(page, pageSize_.width);
    page += ' ';
    appendExact(page, pageSize_.height);
    page += "] /Contents 4 0 R /Resources << /ExtGState <<";
    for (int state = 0; state < std::ssize(opacityStates_); ++state)
        page += " /a" + std::to_string(state) + ' ' + std::to_string(firstState + state) + " 0 R";
    page += " >> /XObject <<";
    // An image that is not opaque takes two objects, its colours and its mask.
    std::vector<int> imageObjects;
    for (int image = 0, next = firstImage; image < std::ssize(images_); ++image) {
        imageObjects.push_back(next);
        page += " /i" + std::to_string(image) + ' ' + std::to_string(next) + " 0 R";
        next += images_[static_cast<std::size_t>(image)].alpha.empty() ? 1 : 2;
    }
    page += " >> >> >>";
    objects.add({page});

    const std::string stream = deflated(content_, Packing::literals);
    objects.reserve(stream.size() + 100);
    objects.add({"<< /Length " + std::to_string(stream.size()) + " /Filter /FlateDecode >>\nstream\n", stream,
                 "\nendstream"});

    std::vector<double> alphas(opacityStates_.size());
    for (const auto& [alpha, state] : opacityStates_)
        alphas[static_cast<std::size_t>(state)] = alpha;
    for (const double alpha : alphas) {
        std::string state = "<< /Type /ExtGState /CA ";
        appendExact(state, alpha);
        state += " /ca ";
        appendExact(state, alpha);
        objects.add({state, " >>"});
    }
    for (std::size_t index = 0; index < images_.size(); ++index) {
        const Image& image = images_[index];
        const std::string size = "/Width " + std::to_string(image.width) + " /Height " + std::to_string(image.height) +
                                 " /BitsPerComponent 8 /Interpolate true /Filter /FlateDecode";
        const auto imageObject = [&](std::string_view colorSpace, const std::string& samples, std::string mask) {
            const std::string packed = deflated(samples, Packing::repeats);
            objects.reserve(packed.size() + 300);
            objects.add({"<< /Type /XObject /Subtype /Image " + size + " /ColorSpace " + std::string(colorSpace) + mask +
                             " /Length " + std::to_string(packed.size()) + " >>\nstream\n",
                         packed, "\nendstream"});
        };
        imageObject("/DeviceRGB", image.rgb,
                    image.alpha.empty() ? "" : " /SMask " + std::to_string(imageObjects[index] + 1) + " 0 R");
        if (!image.alpha.empty())
            imageObject("/DeviceGray", image.alpha, "");
    }
    return std::move(objects).finish();
}

void PdfPageWriter::drawImage(const BitmapContext& image, const Rect& rect) {
    image.requireSuccess();
    Image samples{image.width(), image.height(), {}, {}};
    const auto count = static_cast<std::size_t>(samples.width) * static_cast<std::size_t>(samples.height);
    samples.rgb.resize(3 * count);
    samples.alpha.resize(count);
    const unsigned char* pixels = image.pixels();
    const std::size_t bandCount = (count + kPixelsPerBand - 1) / kPixelsPerBand;
    std::vector<char> bandIsOpaque(bandCount, 1);
    TaskPool::shared().forEachIndex(TaskPriority::userInitiated, bandCount, [&](std::size_t band) {
        bool isBandOpaque = true;
        for (std::size_t index = band * kPixelsPerBand; index < std::min(count, (band + 1) * kPixelsPerBand); ++index) {
            std::uint32_t argb = 0;
            std::memcpy(&argb, pixels + 4 * index, 4);
            const std::uint32_t alpha = argb >> 24;
            isBandOpaque = isBandOpaque && alpha == 0xFF;
            samples.alpha[index] = static_cast<char>(alpha);
            for (int channel = 0; channel < 3; ++channel) {
                // The stored components are premultiplied.
                const std::uint32_t value = argb >> (16 - 8 * channel) & 0xFF;
                samples.rgb[3 * index + static_cast<std::size_t>(channel)] = static_cast<char>(
                    alpha == 0xFF ? value
                    : alpha == 0  ? 0
                                  : std::min<std::uint32_t>((value * 255 + alpha / 2) / alpha, 255));
            }
        }
        bandIsOpaque[band] = isBandOpaque ? 1 : 0;
    });
    const bool isOpaque = std::ranges::all_of(bandIsOpaque, [](char flag) { return flag != 0; });
    if (isOpaque)
        samples.alpha.clear();

    setOpacity(1);
    content_ += "q ";
    for (const double value : {rect.width, 0.0, 0.0, -rect.height, rect.x, rect.y + rect.height}) {
        appendExact(content_, value);
        content_ += ' ';
    }
    content_ += "cm /i" + std::to_string(images_.size()) + " Do Q\n";
    images_.push_back(std::move(samples));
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
    // The point, if any, is among the last few characters.
    std::size_t point = content_.size();
    while (point > start && content_[point - 1] != '.')
        --point;
    if (point == start)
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
