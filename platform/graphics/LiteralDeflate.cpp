#include "platform/graphics/LiteralDeflate.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <queue>
#include <vector>

namespace platform {
namespace {

constexpr int kMaxCodeLength = 15;
constexpr std::size_t kEndOfBlock = 256;
constexpr std::size_t kSymbolCount = kEndOfBlock + 1;
/// The order in which a dynamic block gives the lengths of its code-length code.
constexpr int kCodeLengthOrder[] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

struct Code {
    std::uint32_t bits = 0;  ///< Reversed, as deflate writes codes from their first bit.
    int length = 0;
};

/// Lengths of a Huffman code for symbols that occur `counts` times, none longer than deflate allows: where the tree
/// grows too deep the counts are halved, which flattens it, until it fits.
std::array<int, kSymbolCount> codeLengths(std::array<std::uint64_t, kSymbolCount> counts) {
    struct Node {
        std::uint64_t weight;
        std::size_t parent;
    };
    for (;;) {
        std::vector<Node> nodes;
        std::vector<std::size_t> symbols;
        using Entry = std::pair<std::uint64_t, std::size_t>;
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
        for (std::size_t symbol = 0; symbol < kSymbolCount; ++symbol)
            if (counts[symbol] > 0) {
                queue.emplace(counts[symbol], nodes.size());
                nodes.push_back({counts[symbol], 0});
                symbols.push_back(symbol);
            }
        while (queue.size() > 1) {
            const Entry first = queue.top();
            queue.pop();
            const Entry second = queue.top();
            queue.pop();
            nodes[first.second].parent = nodes[second.second].parent = nodes.size();
            queue.emplace(first.first + second.first, nodes.size());
            nodes.push_back({first.first + second.first, 0});
        }
        // A parent comes after its children, so depths are known from the root down.
        std::vector<int> depth(nodes.size(), 0);
        for (std::size_t node = nodes.size() - 1; node-- > 0;)
            depth[node] = depth[nodes[node].parent] + 1;
        if (*std::max_element(depth.begin(), depth.begin() + std::ssize(symbols)) <= kMaxCodeLength) {
            std::array<int, kSymbolCount> lengths{};
            for (std::size_t leaf = 0; leaf < symbols.size(); ++leaf)
                lengths[symbols[leaf]] = depth[leaf];
            return lengths;
        }
        for (std::uint64_t& count : counts)
            count = (count + 1) / 2;
    }
}

std::uint32_t reversed(std::uint32_t bits, int length) {
    std::uint32_t result = 0;
    for (int bit = 0; bit < length; ++bit)
        result |= (bits >> bit & 1) << (length - 1 - bit);
    return result;
}

/// The canonical codes of `lengths`.
std::array<Code, kSymbolCount> canonicalCodes(const std::array<int, kSymbolCount>& lengths) {
    std::array<std::uint32_t, kMaxCodeLength + 1> countOfLength{};
    for (const int length : lengths)
        ++countOfLength[static_cast<std::size_t>(length)];
    countOfLength[0] = 0;
    std::array<std::uint32_t, kMaxCodeLength + 1> next{};
    for (std::size_t length = 1, code = 0; length <= kMaxCodeLength; ++length) {
        code = (code + countOfLength[length - 1]) << 1;
        next[length] = static_cast<std::uint32_t>(code);
    }
    std::array<Code, kSymbolCount> codes{};
    for (std::size_t symbol = 0; symbol < kSymbolCount; ++symbol)
        if (const int length = lengths[symbol]; length > 0)
            codes[symbol] = {reversed(next[static_cast<std::size_t>(length)]++, length), length};
    return codes;
}

/// Writes bits from the lowest up into room made beforehand.
class BitWriter {
public:
    explicit BitWriter(char* out) : next_(out) {}

    void put(std::uint32_t bits, int length) { put(bits, length, buffer_, count_, next_); }

    /// The codes of `data`'s bytes, kept in registers: the bytes written could otherwise be this writer's own.
    void putBytes(std::string_view data, const std::array<Code, kSymbolCount>& codes) {
        std::uint64_t buffer = buffer_;
        int count = count_;
        char* next = next_;
        for (const char byte : data) {
            const Code code = codes[static_cast<unsigned char>(byte)];
            put(code.bits, code.length, buffer, count, next);
        }
        buffer_ = buffer;
        count_ = count;
        next_ = next;
    }

    /// Fills the last byte with zeros; the end of what was written.
    char* alignToByte() {
        for (; count_ > 0; count_ -= 8, buffer_ >>= 8)
            *next_++ = static_cast<char>(buffer_ & 0xFF);
        count_ = 0;
        return next_;
    }

private:
    static void put(std::uint32_t bits, int length, std::uint64_t& buffer, int& count, char*& next) {
        buffer |= static_cast<std::uint64_t>(bits) << count;
        count += length;
        if (count >= 32) {
            if constexpr (std::endian::native == std::endian::little) {
                const auto low = static_cast<std::uint32_t>(buffer);
                std::memcpy(next, &low, 4);
                next += 4;
            } else {
                for (int shift = 0; shift < 32; shift += 8)
                    *next++ = static_cast<char>(buffer >> shift & 0xFF);
            }
            buffer >>= 32;
            count -= 32;
        }
    }

    char* next_;
    std::uint64_t buffer_ = 0;
    int count_ = 0;
};

}  // namespace

std::string deflateLiterals(std::string_view data, bool isLast) {
    std::array<std::uint64_t, kSymbolCount> counts{};
    for (const char byte : data)
        ++counts[static_cast<unsigned char>(byte)];
    counts[kEndOfBlock] = 1;
    // A code needs two symbols.
    if (std::ranges::count(counts, std::uint64_t{0}) == std::ssize(counts) - 1)
        counts[0] = 1;
    const std::array<int, kSymbolCount> lengths = codeLengths(counts);
    const std::array<Code, kSymbolCount> codes = canonicalCodes(lengths);

    // The header's 1110 bits, the codes, and the end.
    std::string out(160 + (data.size() * kMaxCodeLength + 7) / 8 + 16, '\0');
    BitWriter bits(out.data());
    bits.put(isLast ? 1 : 0, 1);
    bits.put(2, 2);  // Huffman codes of its own
    bits.put(0, 5);  // 257 literal and length codes
    bits.put(1, 5);  // two distance codes, each of one bit, unused
    bits.put(19 - 4, 4);
    // The code lengths 0 to 15 are written in four bits each, with a code whose codes are those numbers.
    for (const int symbol : kCodeLengthOrder)
        bits.put(symbol < 16 ? 4 : 0, 3);
    for (const int length : lengths)
        bits.put(reversed(static_cast<std::uint32_t>(length), 4), 4);
    for (int distance = 0; distance < 2; ++distance)
        bits.put(reversed(1, 4), 4);

    bits.putBytes(data, codes);
    bits.put(codes[kEndOfBlock].bits, codes[kEndOfBlock].length);
    if (!isLast) {
        bits.put(0, 3);  // a stored block of no bytes
        char* end = bits.alignToByte();
        for (const char byte : {'\x00', '\x00', '\xFF', '\xFF'})
            *end++ = byte;
        out.resize(static_cast<std::size_t>(end - out.data()));
    } else {
        out.resize(static_cast<std::size_t>(bits.alignToByte() - out.data()));
    }
    return out;
}

}  // namespace platform
