#pragma once
// Deflates the filtered rows of a picture fast, for a screenshot: a run of one byte repeated is a
// match one byte back, every other byte a literal, Huffman-coded with codes made for each block.
// No search for longer matches: a few times faster than a general compressor on a screen's rows,
// for a larger file. A deflater keeps its buffers from one call to the next; one per thread.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace render {

class RunDeflater {
public:
    /// Appends to `out` the deflate blocks of `size` bytes at `data`, independent of any bytes
    /// before them. With `last` the stream ends there (a final block); otherwise it ends on a byte
    /// after an empty stored block, so that the blocks of more data may follow it in one stream.
    void deflate(const unsigned char* data, std::size_t size, bool last, std::vector<unsigned char>& out);

private:
    class BitWriter;
    void block(const unsigned char* data, std::size_t begin, std::size_t end, bool final, BitWriter& bits);

    std::vector<std::uint16_t> tokens_;  // 0-255 a literal, 256 + n a run of n + 3
    std::unique_ptr<unsigned char[]> buffer_;  // one block's bits, as they are written
    std::size_t capacity_ = 0;
};

}  // namespace render
