// Builds the bytes of a file or a packet, field by field.
#pragma once

#include "base/byte_reader.h"

/// Numbers are cut to the width of their field. Every call returns the writer, so that a layout reads as one chain.
class ByteWriter {
public:
    explicit ByteWriter(std::endian order = std::endian::little) : order_(order) {}

    ByteWriter& U8(std::int64_t value) { return Number(value, 1, order_); }
    ByteWriter& U16(std::int64_t value) { return Number(value, 2, order_); }
    ByteWriter& U32(std::int64_t value) { return Number(value, 4, order_); }
    ByteWriter& Append(ByteSpan bytes);
    ByteWriter& Zeros(std::size_t count);

    /// Exactly `width` bytes: the text, cut to the field or followed by zeros.
    ByteWriter& FixedText(std::string_view text, std::size_t width);
    /// The text and its terminating zero.
    ByteWriter& Text(std::string_view text);
    /// The units alone, without a terminator.
    ByteWriter& WideUnits(std::u16string_view text, std::endian order);

    /// Overwrites a field written earlier, such as a length that was not known yet.
    void PatchU16(std::size_t offset, std::int64_t value) { Store(offset, value, 2, order_); }
    void PatchU32(std::size_t offset, std::int64_t value) { Store(offset, value, 4, order_); }

    std::size_t Length() const { return bytes_.size(); }
    const Bytes& Data() const { return bytes_; }

private:
    ByteWriter& Number(std::int64_t value, std::size_t width, std::endian order);
    void Store(std::size_t offset, std::int64_t value, std::size_t width, std::endian order);

    Bytes bytes_;
    std::endian order_;
};
