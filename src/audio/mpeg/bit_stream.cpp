/*
 * Copies a frame's bytes from the stream into a ring and puts zeros where the stream has already
 * ended.
 */
#include "audio/mpeg/bit_stream.h"

#include <algorithm>

void MainDataReservoir::BeginFrame(BitStream& stream, std::size_t count, std::size_t back)
{
    position = 8 * (back <= written_ ? written_ - back : (position + 7) / 8);

    ByteSpan rest = stream.data.subspan(std::min(stream.position / 8, stream.data.size()));
    stream.position += 8 * count;
    while (count > 0) {
        std::uint8_t* to = &ring_[written_ % kSize];
        const std::size_t piece = std::min(count, kSize - written_ % kSize);
        const std::size_t present = std::min(piece, rest.size());
        std::fill_n(std::copy_n(rest.begin(), present, to), piece - present, 0);
        rest = rest.subspan(present);
        written_ += piece;
        count -= piece;
    }
    // Peek loads eight bytes from any index, even the last, so the repeated head must match the
    // ring after every refill.
    std::copy_n(ring_.begin(), ring_.size() - kSize, ring_.begin() + kSize);
}
