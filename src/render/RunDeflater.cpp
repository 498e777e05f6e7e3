#include "render/RunDeflater.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace render {

namespace {

constexpr int LITERAL_CODES = 286;  // literals, end of block, lengths
constexpr int END_OF_BLOCK = 256;
constexpr int MAX_CODE_BITS = 15;
constexpr int MAX_LENGTH_CODE_BITS = 7;
constexpr std::size_t MIN_RUN = 3;
constexpr std::size_t MAX_RUN = 258;
// Input bytes a block holds at most: its codes fit the bytes it covers, and its tokens stay few.
constexpr std::size_t BLOCK_BYTES = std::size_t{1} << 18;

constexpr std::array<std::uint16_t, 29> LENGTH_BASE = {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43,
    51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> LENGTH_EXTRA = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4,
    4, 4, 5, 5, 5, 5, 0};

// A run's length as its length code (0 for 257) and the extra bits after it.
struct LengthCode {
    std::uint8_t code;
    std::uint8_t extraBits;
    std::uint8_t extra;
};

const std::array<LengthCode, MAX_RUN + 1>& lengthCodes() {
    static const std::array<LengthCode, MAX_RUN + 1> table = [] {
        std::array<LengthCode, MAX_RUN + 1> t{};
        for (std::size_t len = MIN_RUN; len <= MAX_RUN; ++len) {
            int c = 28;
            while (LENGTH_BASE[static_cast<std::size_t>(c)] > len) --c;
            t[len] = {static_cast<std::uint8_t>(c), LENGTH_EXTRA[static_cast<std::size_t>(c)],
                static_cast<std::uint8_t>(len - LENGTH_BASE[static_cast<std::size_t>(c)])};
        }
        return t;
    }();
    return table;
}

// Code lengths of a Huffman code for the frequencies, none longer than `limit`: every symbol
// with a frequency gets a code, and at least two symbols do (one code alone is no whole code).
void codeLengths(const std::uint32_t* freq, int n, int limit, std::uint8_t* lengths) {
    std::fill(lengths, lengths + n, 0);
    std::vector<std::uint32_t> f(freq, freq + n);
    int used = 0;
    for (int s = 0; s < n; ++s) used += f[static_cast<std::size_t>(s)] > 0;
    for (int s = 0; used < 2 && s < n; ++s) {
        if (f[static_cast<std::size_t>(s)] == 0) {
            f[static_cast<std::size_t>(s)] = 1;
            ++used;
        }
    }
    for (;;) {
        std::vector<std::pair<std::uint64_t, int>> leaves;
        for (int s = 0; s < n; ++s) {
            if (f[static_cast<std::size_t>(s)] > 0) leaves.emplace_back(f[static_cast<std::size_t>(s)], s);
        }
        std::sort(leaves.begin(), leaves.end());
        const std::size_t m = leaves.size();
        // Leaves first, then the nodes joined, lightest first: two queues, both in order.
        std::vector<std::uint64_t> weight(2 * m - 1);
        std::vector<std::size_t> parent(2 * m - 1, 0);
        for (std::size_t i = 0; i < m; ++i) weight[i] = leaves[i].first;
        std::size_t leaf = 0;
        std::size_t node = m;
        auto lightest = [&](std::size_t next) {
            if (leaf < m && (node >= next || weight[leaf] <= weight[node])) return leaf++;
            return node++;
        };
        for (std::size_t next = m; next < 2 * m - 1; ++next) {
            const std::size_t a = lightest(next);
            const std::size_t b = lightest(next);
            weight[next] = weight[a] + weight[b];
            parent[a] = parent[b] = next;
        }
        std::vector<int> depth(2 * m - 1, 0);
        int deepest = 0;
        for (std::size_t i = 2 * m - 1; i-- > 0;) {
            if (i != 2 * m - 2) depth[i] = depth[parent[i]] + 1;
            if (i < m) deepest = std::max(deepest, depth[i]);
        }
        if (deepest <= limit) {
            for (std::size_t i = 0; i < m; ++i) lengths[leaves[i].second] = static_cast<std::uint8_t>(depth[i]);
            return;
        }
        // Too deep: flatten the frequencies and build again.
        for (auto& v : f) {
            if (v > 0) v = (v >> 1) | 1;
        }
    }
}

// Canonical codes for the lengths, bits reversed: deflate sends a code's first bit lowest.
void canonicalCodes(const std::uint8_t* lengths, int n, std::uint16_t* codes) {
    std::array<std::uint16_t, MAX_CODE_BITS + 2> count{};
    for (int s = 0; s < n; ++s) ++count[lengths[s]];
    count[0] = 0;
    std::array<std::uint32_t, MAX_CODE_BITS + 2> next{};
    std::uint32_t code = 0;
    for (int len = 1; len <= MAX_CODE_BITS; ++len) {
        code = (code + count[static_cast<std::size_t>(len - 1)]) << 1;
        next[static_cast<std::size_t>(len)] = code;
    }
    for (int s = 0; s < n; ++s) {
        const int len = lengths[s];
        codes[s] = 0;
        if (len == 0) continue;
        const std::uint32_t c = next[static_cast<std::size_t>(len)]++;
        std::uint32_t reversed = 0;
        for (int b = 0; b < len; ++b) reversed |= ((c >> b) & 1u) << (len - 1 - b);
        codes[s] = static_cast<std::uint16_t>(reversed);
    }
}

}  // namespace

// Bits lowest first into bytes; room is made by the caller.
class RunDeflater::BitWriter {
public:
    explicit BitWriter(unsigned char* at) : at_(at) {}
    unsigned char* at() const { return at_; }
    // Goes on writing at `at`; bits not yet a whole word stay.
    void rewind(unsigned char* at) { at_ = at; }
    void put(std::uint32_t value, int count) {
        bits_ |= std::uint64_t{value} << filled_;
        filled_ += count;
        if (filled_ >= 32) {
            at_ = word(at_, bits_);
            bits_ >>= 32;
            filled_ -= 32;
        }
    }
    // put() for each token, its bits and their count from the tables. The state is held in
    // locals meanwhile: kept in the writer, every byte stored could be one of its own members.
    void putTokens(const std::uint16_t* t, const std::uint16_t* end, const std::uint32_t* tokenBits,
        const std::uint8_t* tokenLength) {
        std::uint64_t bits = bits_;
        int filled = filled_;
        unsigned char* at = at_;
        for (; t != end; ++t) {
            bits |= std::uint64_t{tokenBits[*t]} << filled;
            filled += tokenLength[*t];
            if (filled >= 32) {
                at = word(at, bits);
                bits >>= 32;
                filled -= 32;
            }
        }
        bits_ = bits;
        filled_ = filled;
        at_ = at;
    }
    // Zeros to the next byte, and everything written out; the end of what was written.
    unsigned char* finish() {
        while (filled_ > 0) {
            *at_++ = static_cast<unsigned char>(bits_);
            bits_ >>= 8;
            filled_ = std::max(0, filled_ - 8);
        }
        return at_;
    }

private:
    // The low 32 bits, lowest byte first; past them.
    static unsigned char* word(unsigned char* at, std::uint64_t bits) {
        if constexpr (std::endian::native == std::endian::little) {
            const auto w = static_cast<std::uint32_t>(bits);
            std::memcpy(at, &w, 4);
            return at + 4;
        } else {
            for (int i = 0; i < 4; ++i) *at++ = static_cast<unsigned char>(bits >> (8 * i));
            return at;
        }
    }

    unsigned char* at_;
    std::uint64_t bits_ = 0;
    int filled_ = 0;
};

namespace {

// How many bytes from `at` (before `end`) equal `value`.
std::size_t runOf(const unsigned char* data, std::size_t at, std::size_t end, unsigned char value) {
    std::size_t i = at;
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi8(static_cast<char>(value));
    while (i + 16 <= end) {
        const int same = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i)), v));
        if (same != 0xFFFF) return i - at + static_cast<std::size_t>(__builtin_ctz(~static_cast<unsigned>(same)));
        i += 16;
    }
#endif
    while (i < end && data[i] == value) ++i;
    return i - at;
}

}  // namespace

void RunDeflater::deflate(const unsigned char* data, std::size_t size, bool last, std::vector<unsigned char>& out) {
    // Room for a block at its worst: a header, then every byte a token with its longest code and
    // extra bits.
    const std::size_t room = (std::min(size, BLOCK_BYTES) * (MAX_CODE_BITS + 5 + 1) + 8 * 1024) / 8 + 16;
    if (capacity_ < room) {
        buffer_ = std::make_unique_for_overwrite<unsigned char[]>(room);
        capacity_ = room;
    }
    BitWriter bits(buffer_.get());
    std::size_t begin = 0;
    do {
        const std::size_t end = std::min(size, begin + BLOCK_BYTES);
        block(data, begin, end, last && end == size, bits);
        out.insert(out.end(), buffer_.get(), bits.at());
        bits.rewind(buffer_.get());
        begin = end;
    } while (begin < size);
    if (!last) {
        // An empty stored block: its header, zeros to the byte's end, then LEN 0 and NLEN.
        bits.put(0, 3);
        unsigned char* at = bits.finish();
        for (const unsigned char b : {0x00, 0x00, 0xFF, 0xFF}) *at++ = b;
        out.insert(out.end(), buffer_.get(), at);
    } else {
        out.insert(out.end(), buffer_.get(), bits.finish());
    }
}

void RunDeflater::block(const unsigned char* data, std::size_t begin, std::size_t end, bool final, BitWriter& bits) {
    // Tokens and how often each code is used. The first byte of all is a literal: a run refers
    // back one byte, and before it there is nothing of this data.
    if (tokens_.size() < end - begin) tokens_.resize(end - begin);
    std::uint16_t* token = tokens_.data();
    std::array<std::uint32_t, LITERAL_CODES> freq{};
    const auto& lengths = lengthCodes();
    std::size_t i = begin;
    if (i == 0 && i < end) {
        *token++ = data[0];
        ++freq[data[0]];
        ++i;
    }
    // Literals are counted in four tables by turns, so that a byte repeated a few times does not
    // wait on its own count; they are added up below.
    std::array<std::array<std::uint32_t, 256>, 4> literals{};
    while (i < end) {
#if defined(__SSE2__)
        // Sixteen bytes at a time while none of them begins a run: each is a literal. A run
        // begins at a byte equal to the one before it and the one after it (and 3 before the end).
        while (i + 16 + MIN_RUN <= end) {
            const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i - 1));
            const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
            const __m128i after = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i + 1));
            const unsigned starts = static_cast<unsigned>(
                _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(here, before), _mm_cmpeq_epi8(after, before))));
            const unsigned count = starts == 0 ? 16 : static_cast<unsigned>(std::countr_zero(starts));
            const __m128i zero = _mm_setzero_si128();
            _mm_storeu_si128(reinterpret_cast<__m128i*>(token), _mm_unpacklo_epi8(here, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(token + 8), _mm_unpackhi_epi8(here, zero));
            for (unsigned k = 0; k < count; ++k) ++literals[k & 3][data[i + k]];
            token += count;
            i += count;
            if (count < 16) break;
        }
#endif
        if (i >= end) break;
        const unsigned char previous = data[i - 1];
        if (data[i] != previous || i + MIN_RUN > end || data[i + 1] != previous) {
            *token++ = data[i];
            ++literals[0][data[i]];
            ++i;
            continue;
        }
        std::size_t run = runOf(data, i, end, previous);
        while (run >= MIN_RUN) {
            std::size_t take = std::min(run, MAX_RUN);
            // Leave no tail too short for a run of its own.
            if (run - take > 0 && run - take < MIN_RUN) take -= MIN_RUN;
            *token++ = static_cast<std::uint16_t>(256 + take - MIN_RUN);
            ++freq[257u + lengths[take].code];
            i += take;
            run -= take;
        }
        for (; run > 0; --run, ++i) {
            *token++ = previous;
            ++literals[0][previous];
        }
    }
    for (std::size_t b = 0; b < 256; ++b) freq[b] += literals[0][b] + literals[1][b] + literals[2][b] + literals[3][b];
    const std::uint16_t* const tokensEnd = token;
    freq[END_OF_BLOCK] = 1;

    std::array<std::uint8_t, LITERAL_CODES> litLengths{};
    codeLengths(freq.data(), LITERAL_CODES, MAX_CODE_BITS, litLengths.data());
    std::array<std::uint16_t, LITERAL_CODES> litCodes{};
    canonicalCodes(litLengths.data(), LITERAL_CODES, litCodes.data());
    int literalCount = LITERAL_CODES;
    while (literalCount > 257 && litLengths[static_cast<std::size_t>(literalCount - 1)] == 0) --literalCount;
    // Two distance codes of one bit each, a whole code; only the first (one byte back) is used.
    constexpr int DISTANCE_COUNT = 2;

    // The code lengths themselves, zeros in runs (17: 3 to 10, 18: 11 to 138), then coded too.
    std::array<std::uint8_t, LITERAL_CODES + DISTANCE_COUNT> all{};
    std::copy(litLengths.begin(), litLengths.begin() + literalCount, all.begin());
    all[static_cast<std::size_t>(literalCount)] = 1;
    all[static_cast<std::size_t>(literalCount + 1)] = 1;
    const int allCount = literalCount + DISTANCE_COUNT;
    struct LengthSymbol {
        std::uint8_t symbol;
        std::uint8_t extra;
    };
    std::vector<LengthSymbol> lengthSymbols;
    std::array<std::uint32_t, 19> lengthFreq{};
    for (int k = 0; k < allCount;) {
        int zeros = 0;
        while (k + zeros < allCount && all[static_cast<std::size_t>(k + zeros)] == 0 && zeros < 138) ++zeros;
        if (zeros >= 11) {
            lengthSymbols.push_back({18, static_cast<std::uint8_t>(zeros - 11)});
        } else if (zeros >= 3) {
            lengthSymbols.push_back({17, static_cast<std::uint8_t>(zeros - 3)});
        } else {
            zeros = 1;
            lengthSymbols.push_back({all[static_cast<std::size_t>(k)], 0});
        }
        ++lengthFreq[lengthSymbols.back().symbol];
        k += zeros;
    }
    std::array<std::uint8_t, 19> lengthLengths{};
    codeLengths(lengthFreq.data(), 19, MAX_LENGTH_CODE_BITS, lengthLengths.data());
    std::array<std::uint16_t, 19> lengthCodesOf{};
    canonicalCodes(lengthLengths.data(), 19, lengthCodesOf.data());
    static constexpr std::array<std::uint8_t, 19> ORDER = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
    int orderCount = 19;
    while (orderCount > 4 && lengthLengths[ORDER[static_cast<std::size_t>(orderCount - 1)]] == 0) --orderCount;

    bits.put(final ? 1 : 0, 1);
    bits.put(2, 2);  // dynamic codes
    bits.put(static_cast<std::uint32_t>(literalCount - 257), 5);
    bits.put(DISTANCE_COUNT - 1, 5);
    bits.put(static_cast<std::uint32_t>(orderCount - 4), 4);
    for (int k = 0; k < orderCount; ++k) bits.put(lengthLengths[ORDER[static_cast<std::size_t>(k)]], 3);
    for (const LengthSymbol& ls : lengthSymbols) {
        bits.put(lengthCodesOf[ls.symbol], lengthLengths[ls.symbol]);
        if (ls.symbol == 17) bits.put(ls.extra, 3);
        if (ls.symbol == 18) bits.put(ls.extra, 7);
    }
    // Every token's bits at once: a literal's code, or a run's length code, its extra bits and
    // distance code 0 (one byte back, a single 0 bit): at most 21 bits.
    std::array<std::uint32_t, 512> tokenBits;
    std::array<std::uint8_t, 512> tokenLength;
    for (std::size_t t = 0; t < 256; ++t) {
        tokenBits[t] = litCodes[t];
        tokenLength[t] = litLengths[t];
    }
    for (std::size_t run = MIN_RUN; run <= MAX_RUN; ++run) {
        const LengthCode& lc = lengths[run];
        const std::size_t code = 257u + lc.code;
        const std::size_t t = 256 + run - MIN_RUN;
        tokenBits[t] = litCodes[code] | (std::uint32_t{lc.extra} << litLengths[code]);
        tokenLength[t] = static_cast<std::uint8_t>(litLengths[code] + lc.extraBits + 1);
    }
    bits.putTokens(tokens_.data(), tokensEnd, tokenBits.data(), tokenLength.data());
    bits.put(litCodes[END_OF_BLOCK], litLengths[END_OF_BLOCK]);
}

}  // namespace render
