/*
 * Appends fields to one growing buffer; a number is first reserved as zeros and then filled in by
 * `Store`, which also patches earlier fields.
 */
#include "base/byte_writer.h"

ByteWriter& ByteWriter::Append(ByteSpan bytes)
{
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

ByteWriter& ByteWriter::Zeros(std::size_t count)
{
    bytes_.resize(bytes_.size() + count);
    return *this;
}

ByteWriter& ByteWriter::FixedText(std::string_view text, std::size_t width)
{
    // Cutting first keeps the count of zeros below from wrapping under zero.
    text = text.substr(0, width);
    return Append(AsBytes(text)).Zeros(width - text.size());
}

ByteWriter& ByteWriter::Text(std::string_view text)
{
    return Append(AsBytes(text)).U8(0);
}

ByteWriter& ByteWriter::WideUnits(std::u16string_view text, std::endian order)
{
    for (const char16_t unit : text)
        Number(unit, 2, order);
    return *this;
}

ByteWriter& ByteWriter::Number(std::int64_t value, std::size_t width, std::endian order)
{
    Zeros(width);
    Store(bytes_.size() - width, value, width, order);
    return *this;
}

void ByteWriter::Store(std::size_t offset, std::int64_t value, std::size_t width, std::endian order)
{
    for (std::size_t i = 0; i < width; ++i) {
        // The lowest byte is taken first and placed by order: 0x1234 in two bytes is 34 12 in
        // little endian and 12 34 in big.
        const std::size_t place = order == std::endian::little ? i : width - 1 - i;
        bytes_.at(offset + place) = static_cast<std::uint8_t>(value >> (8 * i));
    }
}
