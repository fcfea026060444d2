#include "Penloom/engines/multiline/RidgelineCSV.h"

#include "platform/base/NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <utility>

namespace penloom {
namespace {

using Kind = RidgelineCSVParseError::Kind;

const char* describe(Kind kind) {
    switch (kind) {
    case Kind::emptyFile:
        return "The file holds no data.";
    case Kind::notUTF8:
        return "The file is not UTF-8 text.";
    case Kind::inconsistentShape:
        return "The rows of the file have different numbers of values.";
    case Kind::noNumericData:
        return "The file holds no numbers.";
    case Kind::singleValueRows:
        return "Each row of the file holds one value; a row needs at least two.";
    case Kind::tooLarge:
        break;
    }
    return "The file holds more data than a drawing can take.";
}

/// Whether `bytes` is well-formed UTF-8: shortest forms only, no surrogates, nothing above U+10FFFF.
bool isUTF8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 0;
        unsigned char lowest = 0x80;
        unsigned char highest = 0xBF;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            lowest = lead == 0xE0 ? 0xA0 : 0x80;
            highest = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            lowest = lead == 0xF0 ? 0x90 : 0x80;
            highest = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (bytes.size() - i < length)
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if (next < (k == 1 ? lowest : 0x80) || next > (k == 1 ? highest : 0xBF))
                return false;
        }
        i += length;
    }
    return true;
}

/// Calls `visit` with each non-empty line in order; LF, CR LF and a lone CR each end one.
template <typename Visit>
void forEachLine(std::string_view text, Visit visit) {
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\n' && text[i] != '\r')
            continue;
        if (i > start)
            visit(text.substr(start, i - start));
        if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// The non-empty fields of a line, split at tabs when it has fewer commas than tabs, else at commas.
std::vector<std::string_view> fields(std::string_view line) {
    line = trimmed(line);
    std::vector<std::string_view> result;
    if (line.empty())
        return result;
    const auto tabs = std::ranges::count(line, '\t');
    const auto commas = std::ranges::count(line, ',');
    const char delimiter = commas < tabs ? '\t' : ',';
    std::size_t start = 0;
    while (start <= line.size()) {
        const std::size_t end = std::min(line.find(delimiter, start), line.size());
        if (const std::string_view field = trimmed(line.substr(start, end - start)); !field.empty())
            result.push_back(field);
        start = end + 1;
    }
    return result;
}

/// Appends the finite numbers of a line in field order to `numbers`; other fields ("inf", "nan", words) are passed
/// over. Gives how many it appended.
std::size_t appendNumbers(std::string_view line, std::vector<double>& numbers) {
    std::size_t count = 0;
    for (const std::string_view field : fields(line))
        if (const auto number = platform::parseNumber(field)) {
            numbers.push_back(*number);
            ++count;
        }
    return count;
}

/// The numbers of the lines that hold any, one after the other, with where each line's numbers end.
struct NumberLines {
    std::vector<double> numbers;
    std::vector<std::size_t> ends;
    bool allTriplets = true;  ///< Every line holds exactly three numbers.

    [[nodiscard]] std::size_t size() const { return ends.size(); }
    [[nodiscard]] std::span<const double> line(std::size_t i) const {
        const std::size_t begin = i == 0 ? 0 : ends[i - 1];
        return std::span(numbers).subspan(begin, ends[i] - begin);
    }
};

/// A column-title line: one of its fields is not a number.
bool isHeaderLine(std::string_view line) {
    return std::ranges::any_of(fields(line), [](std::string_view field) { return !platform::parseNumber(field); });
}

/// The long format: one cell per line as (a, b, value). None unless every line has three numbers and they fill a
/// grid of at least 2 × 2.
std::optional<HeightGrid> parseTripletGrid(const NumberLines& lines) {
    if (lines.size() == 0 || !lines.allTriplets)
        return std::nullopt;
    std::map<double, std::size_t> a;
    std::map<double, std::size_t> b;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::span<const double> numbers = lines.line(i);
        a.emplace(numbers[0], 0);
        b.emplace(numbers[1], 0);
    }
    // Each line fills one cell, so a complete grid has no more cells than there are lines: this bounds the grid
    // before it is allocated.
    if (a.size() < 2 || b.size() < 2 || a.size() > lines.size() / b.size())
        return std::nullopt;
    std::size_t index = 0;
    for (auto& entry : a)
        entry.second = index++;
    index = 0;
    for (auto& entry : b)
        entry.second = index++;
    const bool rowsFollowA = a.size() <= b.size();
    const std::size_t rowCount = rowsFollowA ? a.size() : b.size();
    const std::size_t columnCount = rowsFollowA ? b.size() : a.size();
    HeightGrid grid(rowCount, std::vector<double>(columnCount, std::numeric_limits<double>::quiet_NaN()));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::span<const double> numbers = lines.line(i);
        const std::size_t ia = a.at(numbers[0]);
        const std::size_t ib = b.at(numbers[1]);
        (rowsFollowA ? grid[ia][ib] : grid[ib][ia]) = numbers[2];
    }
    for (const auto& row : grid)
        if (std::ranges::any_of(row, [](double value) { return std::isnan(value); }))
            return std::nullopt;
    return grid;
}

}  // namespace

RidgelineCSVParseError::RidgelineCSVParseError(Kind kind) : Error(describe(kind)), kind_(kind) {}

HeightGrid parseRidgelineCSV(std::string_view bytes) {
    if (bytes.size() > kMaxRidgelineCSVBytes)
        throw RidgelineCSVParseError(Kind::tooLarge);
    if (!isUTF8(bytes))
        throw RidgelineCSVParseError(Kind::notUTF8);
    // A byte order mark would otherwise make the first line a header.
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    // The numbers are kept flat and only while a grid within the cell limit can still come of them: one cell per
    // line in the long format, one per number in a table. What the file costs is bounded by that limit.
    NumberLines lines;
    bool first = true;
    bool anyLine = false;
    forEachLine(bytes, [&](std::string_view line) {
        if (std::exchange(first, false) && isHeaderLine(line))
            return;
        anyLine = true;
        const std::size_t count = appendNumbers(line, lines.numbers);
        lines.allTriplets = lines.allTriplets && count == 3;
        if (lines.numbers.size() > (lines.allTriplets ? 3 * kMaxRidgelineCells : kMaxRidgelineCells))
            throw RidgelineCSVParseError(Kind::tooLarge);
        if (count > 0)
            lines.ends.push_back(lines.numbers.size());
    });
    if (!anyLine)
        throw RidgelineCSVParseError(Kind::emptyFile);

    if (auto grid = parseTripletGrid(lines)) {
        if (grid->size() * grid->front().size() > kMaxRidgelineCells)
            throw RidgelineCSVParseError(Kind::tooLarge);
        return normalizedHeightGrid(std::move(*grid));
    }

    if (lines.size() == 0)
        throw RidgelineCSVParseError(Kind::noNumericData);
    const std::size_t length = lines.line(0).size();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines.line(i).size() != length)
            throw RidgelineCSVParseError(Kind::inconsistentShape);
    if (lines.numbers.size() > kMaxRidgelineCells)
        throw RidgelineCSVParseError(Kind::tooLarge);
    // A row of one value is a point, not a line: such a table would draw nothing.
    if (length < 2)
        throw RidgelineCSVParseError(Kind::singleValueRows);
    HeightGrid rows;
    rows.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        rows.emplace_back(lines.line(i).begin(), lines.line(i).end());
    return normalizedHeightGrid(std::move(rows));
}

HeightGrid normalizedHeightGrid(HeightGrid grid) {
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -std::numeric_limits<double>::infinity();
    for (const auto& row : grid)
        for (const double value : row) {
            if (value < lowest)
                lowest = value;
            if (value > highest)
                highest = value;
        }
    if (!(lowest < highest))
        return grid;
    // Values a few subnormal steps apart still scale to 0 … 1: a difference that comes out subnormal is exact, where
    // halving the values first would round their span to 0. Only a span past the largest double is taken in halves,
    // which are exact for values that large.
    const double span = highest - lowest;
    if (std::isfinite(span)) {
        for (auto& row : grid)
            for (double& value : row)
                value = (value - lowest) / span;
        return grid;
    }
    const double halfSpan = highest / 2 - lowest / 2;
    for (auto& row : grid)
        for (double& value : row)
            value = (value / 2 - lowest / 2) / halfSpan;
    return grid;
}

}  // namespace penloom
