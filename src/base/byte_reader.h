// The one way to read bytes that come from outside: a file's record or a server's packet.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using ByteSpan = std::span<const std::uint8_t>;
using Bytes = std::vector<std::uint8_t>;

inline ByteSpan AsBytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteSpan bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// A read past the end gives zero or an empty value, leaves the offset where it was and marks the reader as failed
/// for good. A loop over a count from outside must stop once `Ok` is false.
class ByteReader {
public:
    ByteReader() = default;
    explicit ByteReader(ByteSpan bytes, std::endian order = std::endian::little) : bytes_(bytes), order_(order) {}

    bool Ok() const { return !failed_; }
    bool AtEnd() const { return offset_ == bytes_.size(); }
    std::size_t Offset() const { return offset_; }
    std::size_t Remaining() const { return bytes_.size() - offset_; }

    std::uint8_t U8() { return static_cast<std::uint8_t>(Number(1, order_)); }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Number(2, order_)); }
    std::uint32_t U32() { return Number(4, order_); }
    std::int8_t I8() { return static_cast<std::int8_t>(U8()); }
    std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }

    /// The next `count` bytes, or none at all.
    ByteSpan Take(std::size_t count)
    {
        if (count > Remaining()) {
            failed_ = true;
            return {};
        }
        offset_ += count;
        return bytes_.subspan(offset_ - count, count);
    }

    ByteSpan TakeRest() { return Take(Remaining()); }
    void Skip(std::size_t count) { Take(count); }

    /// False, and failed, when the offset lies past the end.
    bool Seek(std::size_t offset);

    /// A field of `width` bytes; the text ends at its first zero or with the field.
    std::string FixedText(std::size_t width);
    /// The same for a field of `units` 16-bit units.
    std::u16string FixedWideText(std::size_t units, std::endian order);
    /// The text up to the next zero, which is skipped, or up to the end. Fails only when nothing is left.
    std::string Text();
    /// The same for 16-bit units.
    std::u16string WideText(std::endian order);

private:
    std::uint32_t Number(std::size_t width, std::endian order)
    {
        const ByteSpan field = Take(width);
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < field.size(); ++i)
            value |= std::uint32_t{field[i]} << (8 * (order == std::endian::little ? i : width - 1 - i));
        return value;
    }

    ByteSpan bytes_;
    std::size_t offset_ = 0;
    std::endian order_ = std::endian::little;
    bool failed_ = false;
};
