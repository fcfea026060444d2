/*
 * Checks deflateLiterals by letting zlib unpack its output, for single blocks and for several
 * joined into one stream, and bounds the packed size of digit text. The generators supply extreme
 * symbol counts as well as number text like that of drawing commands.
 */
#include "platform/graphics/LiteralDeflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <vector>

namespace platform {
namespace {

/// What zlib reads back from raw deflate data; empty with `isSound` false where it finds a fault.
std::string inflated(const std::string& packed, bool& isSound) {
    z_stream stream{};
    // Negative window bits make zlib expect raw deflate data, with no header or checksum around
    // it.
    isSound = inflateInit2(&stream, -MAX_WBITS) == Z_OK;
    // Z_FINISH unpacks in a single call, so the buffer must hold the whole result; a case above 4
    // MiB would be reported as unsound.
    std::string out(1 << 22, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    // Input left over counts as a fault too: it means the stream ended before the last piece.
    isSound = isSound && inflate(&stream, Z_FINISH) == Z_STREAM_END && stream.avail_in == 0;
    out.resize(out.size() - stream.avail_out);
    inflateEnd(&stream);
    return out;
}

std::string everyByte() {
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes += static_cast<char>(byte);
    return bytes;
}

/// Counts that grow as the Fibonacci numbers, whose Huffman tree is as deep as there are symbols.
std::string deepTree() {
    std::string bytes;
    // Runs of 1, 1, 2, 3, 5 and so on. 26 such symbols want codes longer than the 15 bits deflate
    // allows, so the packer has to limit their length.
    for (std::size_t symbol = 0, count = 1, previous = 1; symbol < 26; ++symbol) {
        bytes.append(count, static_cast<char>('A' + symbol));
        count = std::exchange(previous, count + previous);
    }
    return bytes;
}

std::string digits(std::size_t size) {
    // The fixed seed repeats the same text on each run.
    std::mt19937 random(7);
    std::string bytes;
    // Whole numbers are appended, so the text may end a few bytes past the size asked for.
    while (bytes.size() < size)
        bytes += std::to_string(random() % 100000) + (random() % 3 == 0 ? " l\n" : " ");
    return bytes;
}

TEST(LiteralDeflate, ReadsBackAsItsBytesAlsoWhenBlocksAreJoined) {
    const std::vector<std::vector<std::string>> cases = {
        {""},
        {"a"},
        {std::string(1000, 'x')},
        {everyByte()},
        {deepTree()},
        {digits(300'000)},
        {digits(1000), "", everyByte(), deepTree(), "z"},
    };
    for (const std::vector<std::string>& pieces : cases) {
        std::string packed;
        std::string expected;
        for (std::size_t index = 0; index < pieces.size(); ++index) {
            // Only the last piece is flagged as final. The results are joined as bytes, so each
            // earlier one must end on a byte boundary for the next to be readable.
            packed += deflateLiterals(pieces[index], index + 1 == pieces.size());
            expected += pieces[index];
        }
        bool isSound = false;
        const std::string bytes = inflated(packed, isSound);
        EXPECT_TRUE(isSound) << expected.size() << " bytes in " << pieces.size();
        EXPECT_EQ(bytes, expected) << expected.size() << " bytes in " << pieces.size();
    }
}

TEST(LiteralDeflate, PacksDigitsIntoLessThanHalfTheirSize) {
    const std::string text = digits(1'000'000);
    // About a dozen distinct characters need fewer than 4 bits each on average, which is what
    // makes half the size reachable without matching repeats.
    EXPECT_LT(deflateLiterals(text, true).size(), text.size() / 2);
}

}  // namespace
}  // namespace platform
