/*
 * Moves the offset and reads text on top of `Take` and `Number`, which check the bounds and record
 * a failure.
 */
#include "base/byte_reader.h"

bool ByteReader::Seek(std::size_t offset)
{
    if (offset > bytes_.size()) {
        failed_ = true;
        return false;
    }
    offset_ = offset;
    return true;
}

std::string ByteReader::FixedText(std::size_t width)
{
    const std::string_view field = AsText(Take(width));
    return std::string(field.substr(0, field.find('\0')));
}

std::u16string ByteReader::FixedWideText(std::size_t units, std::endian order)
{
    // Halving what remains, instead of doubling `units`, keeps a huge count from overflowing past
    // the check.
    if (units > Remaining() / 2) {
        failed_ = true;
        return {};
    }
    return ByteReader(Take(units * 2)).WideText(order);
}

std::string ByteReader::Text()
{
    std::string text;
    // The end is checked before each further read, so text without a terminator does not fail the
    // reader.
    for (std::uint8_t byte = U8(); byte != 0; byte = AtEnd() ? 0 : U8())
        text += static_cast<char>(byte);
    return text;
}

std::u16string ByteReader::WideText(std::endian order)
{
    std::u16string text;
    for (std::uint32_t unit = Number(2, order); unit != 0; unit = Remaining() < 2 ? 0 : Number(2, order))
        text += static_cast<char16_t>(unit);
    return text;
}
