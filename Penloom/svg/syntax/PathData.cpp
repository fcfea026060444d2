/*
 * Scans path data from left to right and feeds each command with its numbers to a builder that
 * holds the growing path. One reader serves one text: the scans shorten the unread rest, and
 * nothing is put back. A command reaches the builder only once all its arguments have been read,
 * so a broken set adds no segment of its own.
 */
#include "Penloom/svg/syntax/PathData.h"

#include "Penloom/svg/SVGLimits.h"
#include "Penloom/svg/syntax/PathDataBuilder.h"
#include "Penloom/svg/syntax/Tokens.h"
#include "platform/base/NumberText.h"

#include <array>

namespace penloom::svg {
namespace {

constexpr std::size_t kLargeArcFlagIndex = 3;
constexpr std::size_t kSweepFlagIndex = 4;

class PathDataReader {
public:
    explicit PathDataReader(std::string_view text) : text_(text) {}

    std::optional<platform::Path> read() {
        while (const auto command = scanCommand()) {
            if (!runRepeatedly(*command))
                return std::nullopt;
        }
        return builder_.path().isEmpty() ? std::nullopt : std::optional(builder_.takePath());
    }

private:
    /// Runs a command for every set of arguments that follows; false when it is malformed.
    bool runRepeatedly(char command) {
        const char kind = lowerCased(command);
        // `z` is not repeated: it takes no numbers, so with one following the loop would never
        // end. `L1 2 3` does repeat, and fails at the missing fourth number.
        do {
            if (!run(command))
                return false;
            // Further pairs after a move draw lines, and an incomplete one is forgiven.
            while (kind == 'm' && run(command == 'm' ? 'l' : 'L')) {
            }
        } while (kind != 'z' && numberFollows());
        return true;
    }

    bool run(char command) {
        const auto count = PathDataBuilder::argumentCount(command);
        if (!count)
            return false;
        std::array<double, PathDataBuilder::kMaxArguments> arguments{};
        for (std::size_t index = 0; index < *count; ++index) {
            // Flags are one character wide and may touch what follows: in `a5 5 0 0110 10` they
            // are 0 and 1, and the end is (10, 10).
            const bool isFlag = lowerCased(command) == 'a' && (index == kLargeArcFlagIndex || index == kSweepFlagIndex);
            const auto argument = isFlag ? scanFlag() : scanNumber();
            if (!argument)
                return false;
            arguments[index] = *argument;
        }
        builder_.apply(command, arguments);
        checkPointCount(builder_.path().points().size());
        return true;
    }

    std::optional<char> scanCommand() {
        skip(text_, kSeparators);
        return isLetter(peek(0)) ? std::optional(take(1).front()) : std::nullopt;
    }

    std::optional<double> scanFlag() {
        skip(text_, kSeparators);
        return peek(0) == '0' || peek(0) == '1' ? platform::parseNumber(take(1)) : std::nullopt;
    }

    /// Takes everything that looks like one number, readable or not.
    std::optional<double> scanNumber() {
        skip(text_, kSeparators);
        // A second point or a sign ends the number, so `1.5.5` is read as 1.5 and then .5, and
        // `10-5` as 10 and then -5.
        std::size_t length = endOfSignedDigits(0);
        if (peek(length) == '.')
            length = endOfDigits(length + 1);
        if (lowerCased(peek(length)) == 'e')
            length = endOfSignedDigits(length + 1);
        return platform::parseNumber(take(length));
    }

    bool numberFollows() {
        skip(text_, kSeparators);
        return isDigit(peek(0)) || isSign(peek(0)) || peek(0) == '.';
    }

    std::size_t endOfSignedDigits(std::size_t index) const {
        return endOfDigits(isSign(peek(index)) ? index + 1 : index);
    }

    std::size_t endOfDigits(std::size_t index) const {
        while (isDigit(peek(index)))
            ++index;
        return index;
    }

    // The zero character given past the end is no digit, sign or letter, so the scans stop there
    // without a length check of their own.
    char peek(std::size_t index) const { return index < text_.size() ? text_[index] : '\0'; }

    // `length` must not exceed the unread text, which `remove_prefix` does not check; lengths
    // counted with peek() keep to that.
    std::string_view take(std::size_t length) {
        const std::string_view taken = text_.substr(0, length);
        text_.remove_prefix(length);
        return taken;
    }

    std::string_view text_;
    PathDataBuilder builder_;
};

}  // namespace

std::optional<platform::Path> parsePathData(std::string_view text) {
    return PathDataReader(text).read();
}

}  // namespace penloom::svg
