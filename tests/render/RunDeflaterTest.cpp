#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "render/RunDeflater.h"

namespace {

using Bytes = std::vector<unsigned char>;

// The raw deflate stream inflated whole, or nothing when it is not one (or does not end where
// its bytes do).
std::optional<Bytes> inflateRaw(const Bytes& in, std::size_t expected) {
    z_stream s{};
    if (inflateInit2(&s, -15) != Z_OK) return std::nullopt;
    Bytes out(expected + 1);
    s.next_in = const_cast<unsigned char*>(in.data());
    s.avail_in = static_cast<uInt>(in.size());
    s.next_out = out.data();
    s.avail_out = static_cast<uInt>(out.size());
    const int status = inflate(&s, Z_FINISH);
    const bool whole = status == Z_STREAM_END && s.avail_in == 0;
    out.resize(out.size() - s.avail_out);
    inflateEnd(&s);
    if (!whole) return std::nullopt;
    return out;
}

Bytes runsOf(std::initializer_list<std::size_t> lengths) {
    // Runs of each length, each of a byte other than the one before it, then one byte repeated
    // across them all the same: a run may follow a literal of its own byte.
    Bytes b;
    unsigned char v = 1;
    for (std::size_t n : lengths) {
        b.insert(b.end(), n, v);
        v = static_cast<unsigned char>(v * 7 + 3);
    }
    return b;
}

std::vector<std::pair<std::string, Bytes>> inputs() {
    std::mt19937 random(11);
    Bytes noise(300000);
    for (auto& b : noise) b = static_cast<unsigned char>(random());
    // Sparse: mostly zeros, a few bytes of every value, as a filtered screen is.
    Bytes sparse(600000, 0);
    for (std::size_t i = 0; i < sparse.size(); i += 1 + random() % 40) sparse[i] = static_cast<unsigned char>(random());
    // A run across the boundary of the deflater's blocks (256 KiB of input), then noise.
    Bytes across(262144 - 100, 5);
    across.insert(across.end(), 300, 9);
    across.insert(across.end(), noise.begin(), noise.begin() + 1000);
    // Bytes as often as the Fibonacci numbers: their best Huffman code is deeper than deflate's
    // 15 bits, so the coder has to flatten it.
    Bytes skewed;
    std::size_t fib = 1;
    std::size_t fibNext = 1;
    for (int k = 0; k < 27; ++k) {
        skewed.insert(skewed.end(), fib, static_cast<unsigned char>(k * 9));
        const std::size_t sum = fib + fibNext;
        fib = fibNext;
        fibNext = sum;
    }
    std::shuffle(skewed.begin(), skewed.end(), random);
    // Stretches of literals of every length up to a few vectors, each ended by the byte before
    // it repeated once to four times (a run of two is literals, three or more a run), so that a
    // run begins at every place among the literals, and in the last bytes of the input.
    Bytes stretches;
    for (std::size_t length = 1; length < 60; ++length) {
        for (std::size_t k = 0; k < length; ++k) stretches.push_back(static_cast<unsigned char>(stretches.size() * 13 + k));
        stretches.insert(stretches.end(), 1 + length % 4, stretches.back());
    }
    return {{"empty", {}}, {"one byte", {200}}, {"two equal bytes", {0, 0}}, {"three equal bytes", {7, 7, 7}},
        {"runs around the longest match", runsOf({1, 2, 3, 4, 257, 258, 259, 260, 261, 262, 515, 516, 517, 518, 1000})},
        {"literals ended by runs at every place", stretches}, {"zeros", Bytes(700000, 0)}, {"noise", noise}, {"sparse", sparse}, {"a run across blocks", across}, {"skewed", skewed},
        {"every byte once", [] {
             Bytes b;
             for (int i = 0; i < 256; ++i) b.push_back(static_cast<unsigned char>(i));
             return b;
         }()}};
}

TEST(RunDeflaterTest, every_input_inflates_to_itself_alone_and_joined_to_the_next) {
    // Alone as the last of a stream; and not last, followed by another input's stream, both
    // inflating as one stream: the first ends on a byte, and the next refers to nothing before it.
    render::RunDeflater deflater;
    const auto all = inputs();
    for (const auto& [name, input] : all) {
        SCOPED_TRACE(name);
        Bytes alone;
        deflater.deflate(input.data(), input.size(), true, alone);
        EXPECT_EQ(inflateRaw(alone, input.size()), input);

        for (const auto& [nextName, next] : {all[4], all[8]}) {
            SCOPED_TRACE("then " + nextName);
            Bytes joined;
            deflater.deflate(input.data(), input.size(), false, joined);
            const std::size_t firstBytes = joined.size();
            deflater.deflate(next.data(), next.size(), true, joined);
            Bytes expected = input;
            expected.insert(expected.end(), next.begin(), next.end());
            EXPECT_EQ(inflateRaw(joined, expected.size()), expected);
            // A sync flush's mark ends the first: an empty stored block.
            ASSERT_GE(firstBytes, 4u);
            EXPECT_EQ(Bytes(joined.begin() + static_cast<long>(firstBytes) - 4, joined.begin() + static_cast<long>(firstBytes)),
                (Bytes{0x00, 0x00, 0xFF, 0xFF}));
        }
    }
}

TEST(RunDeflaterTest, runs_are_coded_as_runs_and_noise_grows_little) {
    // What the coder is for: a long run costs a few bytes, incompressible bytes about their own
    // size (Huffman codes of about eight bits, no stored blocks).
    render::RunDeflater deflater;
    Bytes zeros(1 << 20, 0);
    Bytes out;
    deflater.deflate(zeros.data(), zeros.size(), true, out);
    EXPECT_LT(out.size(), zeros.size() / 200);
    const auto all = inputs();
    const Bytes& noise = all[7].second;
    out.clear();
    deflater.deflate(noise.data(), noise.size(), true, out);
    EXPECT_LT(out.size(), noise.size() + noise.size() / 50);
}

}  // namespace
