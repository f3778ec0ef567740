/*
 * Pictures of several formats are turned into one form, 32-bit texels with alpha in the top byte,
 * then red, green and blue. LoadImageFile hands the bytes to DecodeImage, which turns away PNG and
 * JPEG and passes the rest to DecodeHeldImage; that one sends DDS data to the decoder written here
 * and everything else to stb_image. Failure at any stage gives an empty optional and no partial
 * picture. The macros must stand before the include: the first places the library's code in this
 * translation unit, so no other may define it, and the others limit what it reads.
 */
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_BMP
#define STBI_ONLY_TGA
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

#include <array>
#include <bit>
#include <memory>

#include "pixels/image_files.h"
#include "platform/files.h"

namespace {

/// Larger pictures are refused rather than allocated.
constexpr int kMaxSide = 8192;

// The first character goes into the lowest byte, to match a little-endian read of the file: "DDS "
// gives 0x20534444. The array of five leaves room for the terminator.
constexpr std::uint32_t FourCc(const char (&text)[5])
{
    return std::uint32_t{static_cast<std::uint8_t>(text[0])} | std::uint32_t{static_cast<std::uint8_t>(text[1])} << 8 |
           std::uint32_t{static_cast<std::uint8_t>(text[2])} << 16 |
           std::uint32_t{static_cast<std::uint8_t>(text[3])} << 24;
}

constexpr std::uint32_t kDdsMagic = FourCc("DDS ");
constexpr std::uint32_t kDdsHeaderSize = 124;
constexpr std::uint32_t kHasAlpha = 0x1;
constexpr std::uint32_t kHasFourCc = 0x4;
constexpr std::uint32_t kHasRgb = 0x40;

struct DdsFormat {
    std::uint32_t flags = 0;
    std::uint32_t fourCc = 0;
    std::uint32_t bits = 0;
    std::array<std::uint32_t, 4> masks{}; ///< Red, green, blue, alpha.
};

// Moves the masked bits down and stretches them to 0 to 255. With mask 0x7C00, texel 0x4000 gives
// 16 of 31, which becomes 131. A zero mask returns early, since there would be no lowest bit to
// shift to and the division would be by zero.
std::uint32_t Channel(std::uint32_t texel, std::uint32_t mask)
{
    if (mask == 0)
        return 0;
    const std::uint32_t value = (texel & mask) >> std::countr_zero(mask);
    const std::uint32_t top = mask >> std::countr_zero(mask);
    return value * 255 / top;
}

std::optional<ArgbImage> DecodeMaskedDds(ByteReader& reader, Size size, const DdsFormat& format)
{
    if (format.bits != 16 && format.bits != 24 && format.bits != 32)
        return std::nullopt;
    const std::size_t bytes = format.bits / 8;
    // Both the flag and a mask are needed; without them every texel is made opaque.
    const bool alpha = (format.flags & kHasAlpha) != 0 && format.masks[3] != 0;
    ArgbImage image{size, std::vector<std::uint32_t>(static_cast<std::size_t>(size.width * size.height))};
    for (std::uint32_t& out : image.texels) {
        // Rows are read back to back, without padding between them. Data that ends early fails the
        // whole picture.
        const ByteSpan field = reader.Take(bytes);
        if (!reader.Ok())
            return std::nullopt;
        std::uint32_t texel = 0;
        // The lowest byte comes first, so the bytes 10 20 30 in hexadecimal make the texel
        // 0x302010.
        for (std::size_t i = 0; i < bytes; ++i)
            texel |= std::uint32_t{field[i]} << (8 * i);
        out = (alpha ? Channel(texel, format.masks[3]) : 255) << 24 | Channel(texel, format.masks[0]) << 16 |
              Channel(texel, format.masks[1]) << 8 | Channel(texel, format.masks[2]);
    }
    return image;
}

std::uint32_t Expand565(std::uint16_t colour)
{
    const std::uint32_t r = colour >> 11 & 31;
    const std::uint32_t g = colour >> 5 & 63;
    const std::uint32_t b = colour & 31;
    // The top bits are repeated in the low ones, so that the full range is reached: 31 becomes 248
    // + 7 = 255, and 0 stays 0. Green has six bits and so repeats two of them.
    return (r << 3 | r >> 2) << 16 | (g << 2 | g >> 4) << 8 | (b << 3 | b >> 2);
}

// Mixes the three colour bytes separately and leaves the alpha byte zero, so callers add it. 255
// and 0 with weights 2 and 1 give 170.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t weightA, std::uint32_t weightB)
{
    std::uint32_t mixed = 0;
    for (int shift = 0; shift < 24; shift += 8)
        mixed |= ((a >> shift & 255) * weightA + (b >> shift & 255) * weightB) / (weightA + weightB) << shift;
    return mixed;
}

/// The colour half of a block: two 5-6-5 end points and sixteen 2-bit choices.
std::array<std::uint32_t, 16> DecodeColourBlock(ByteReader& reader, bool allowTransparent)
{
    const std::uint16_t first = reader.U16();
    const std::uint16_t second = reader.U16();
    const std::uint32_t choices = reader.U32();
    std::array<std::uint32_t, 4> palette{Expand565(first) | 0xFF000000U, Expand565(second) | 0xFF000000U};
    // The order of the two stored end points selects the palette, so they are compared as raw
    // 16-bit values, before expansion. A larger first one gives two colours at the thirds;
    // otherwise there is one halfway colour and a fully transparent entry. Blocks with separate
    // alpha always use the first form.
    if (first > second || !allowTransparent) {
        palette[2] = Mix(palette[0], palette[1], 2, 1) | 0xFF000000U;
        palette[3] = Mix(palette[0], palette[1], 1, 2) | 0xFF000000U;
    } else {
        palette[2] = Mix(palette[0], palette[1], 1, 1) | 0xFF000000U;
        palette[3] = 0;
    }
    std::array<std::uint32_t, 16> block{};
    // The lowest two bits belong to the top left texel, and the rest follow row by row: a low byte
    // of 0xE4 gives the first row entries 0, 1, 2 and 3.
    for (std::size_t i = 0; i < 16; ++i)
        block[i] = palette[choices >> (2 * i) & 3];
    return block;
}

std::array<std::uint32_t, 16> DecodeExplicitAlpha(ByteReader& reader)
{
    std::array<std::uint32_t, 16> alpha{};
    for (std::size_t i = 0; i < 16; i += 4) {
        const std::uint16_t row = reader.U16();
        // Four bits are stretched to eight by 17, since 15 * 17 = 255; a value of 8 gives 136.
        for (std::size_t j = 0; j < 4; ++j)
            alpha[i + j] = (row >> (4 * j) & 15) * 17;
    }
    return alpha;
}

std::array<std::uint32_t, 16> DecodeInterpolatedAlpha(ByteReader& reader)
{
    const std::uint32_t first = reader.U8();
    const std::uint32_t second = reader.U8();
    std::uint64_t choices = 0;
    // Sixteen choices of three bits fill 48 bits, so they are gathered from six bytes into a
    // 64-bit value.
    for (int i = 0; i < 6; ++i)
        choices |= std::uint64_t{reader.U8()} << (8 * i);
    std::array<std::uint32_t, 8> palette{first, second};
    // With the larger value first, six steps lie between the ends: 255 and 0 give 218 for entry 2
    // and 36 for entry 7. Otherwise there are four steps, 0 and 255 giving 51 to 204, and the last
    // two entries are fixed at clear and opaque.
    if (first > second) {
        for (std::uint32_t i = 1; i < 7; ++i)
            palette[i + 1] = ((7 - i) * first + i * second) / 7;
    } else {
        for (std::uint32_t i = 1; i < 5; ++i)
            palette[i + 1] = ((5 - i) * first + i * second) / 5;
        palette[6] = 0;
        palette[7] = 255;
    }
    std::array<std::uint32_t, 16> alpha{};
    for (std::size_t i = 0; i < 16; ++i)
        alpha[i] = palette[choices >> (3 * i) & 7];
    return alpha;
}

std::optional<ArgbImage> DecodeBlockDds(ByteReader& reader, Size size, std::uint32_t fourCc)
{
    ArgbImage image{size, std::vector<std::uint32_t>(static_cast<std::size_t>(size.width * size.height))};
    for (int blockY = 0; blockY < size.height; blockY += 4) {
        // Blocks are stored whole even where the picture ends inside one. A width of 6 reads
        // blocks at 0 and 4, and the second fills columns 4 and 5 while the rest of it is skipped
        // below.
        for (int blockX = 0; blockX < size.width; blockX += 4) {
            std::array<std::uint32_t, 16> alpha{};
            const bool separateAlpha = fourCc != FourCc("DXT1");
            // The alpha half precedes the colour half in the data, so it must be read first. A
            // DXT1 block has no such half and takes 8 bytes instead of 16.
            if (fourCc == FourCc("DXT3"))
                alpha = DecodeExplicitAlpha(reader);
            else if (separateAlpha)
                alpha = DecodeInterpolatedAlpha(reader);
            std::array<std::uint32_t, 16> colours = DecodeColourBlock(reader, !separateAlpha);
            if (!reader.Ok())
                return std::nullopt;
            for (int i = 0; i < 16; ++i) {
                const int x = blockX + i % 4;
                const int y = blockY + i / 4;
                if (x >= size.width || y >= size.height)
                    continue;
                std::uint32_t texel = colours[static_cast<std::size_t>(i)];
                // The colour half is opaque in these formats, so its alpha byte is replaced and
                // not combined.
                if (separateAlpha)
                    texel = (texel & 0xFFFFFFU) | alpha[static_cast<std::size_t>(i)] << 24;
                image.texels[TexelIndex(x, y, size.width)] = texel;
            }
        }
    }
    return image;
}

} // namespace

std::optional<ArgbImage> DecodeDds(ByteSpan bytes)
{
    ByteReader reader(bytes);
    if (reader.U32() != kDdsMagic || reader.U32() != kDdsHeaderSize)
        return std::nullopt;
    reader.U32(); // which fields are given
    // The height is stored before the width.
    const int height = static_cast<int>(reader.U32());
    const int width = static_cast<int>(reader.U32());
    reader.Skip(4 + 4 + 4 + 11 * 4); // pitch, depth, levels, reserved
    reader.U32();                    // the size of the format record
    DdsFormat format;
    format.flags = reader.U32();
    format.fourCc = reader.U32();
    format.bits = reader.U32();
    for (std::uint32_t& mask : format.masks)
        mask = reader.U32();
    // This completes the 128 bytes of magic and header, so the reader now stands at the first
    // texel or block.
    reader.Skip(5 * 4); // capabilities and reserved
    // One test of the reader covers all the reads above, so it must pass before any of the values
    // is used. A side too large for an int turns negative in the cast and is refused with the
    // zeros.
    if (!reader.Ok() || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return std::nullopt;
    const Size size{width, height};
    // The block code takes precedence over masks when both flags are set.
    if ((format.flags & kHasFourCc) != 0) {
        if (format.fourCc != FourCc("DXT1") && format.fourCc != FourCc("DXT3") && format.fourCc != FourCc("DXT5"))
            return std::nullopt;
        return DecodeBlockDds(reader, size, format.fourCc);
    }
    if ((format.flags & kHasRgb) == 0)
        return std::nullopt;
    return DecodeMaskedDds(reader, size, format);
}

namespace {

bool IsPngOrJpeg(ByteSpan bytes)
{
    return (bytes.size() >= 4 && bytes[0] == 0x89 && bytes[1] == 'P' && bytes[2] == 'N' && bytes[3] == 'G') ||
           (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8);
}

} // namespace

std::optional<ArgbImage> DecodeImage(ByteSpan bytes)
{
    if (IsPngOrJpeg(bytes))
        return std::nullopt;
    return DecodeHeldImage(bytes);
}

std::optional<ArgbImage> DecodeHeldImage(ByteSpan bytes)
{
    // DDS is picked out by its first four bytes, because stb_image has no decoder for it.
    if (bytes.size() >= 4 && bytes[0] == 'D' && bytes[1] == 'D' && bytes[2] == 'S' && bytes[3] == ' ')
        return DecodeDds(bytes);
    int width = 0;
    int height = 0;
    int channels = 0;
    // The size is asked first, so that a picture that claims to be huge is not allocated.
    if (stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels) == 0 ||
        width > kMaxSide || height > kMaxSide)
        return std::nullopt;
    // Four channels are asked for, so each texel has four bytes whatever the file holds. The
    // pointer frees them on every way out.
    const std::unique_ptr<stbi_uc, void (*)(void*)> texels(
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4),
        stbi_image_free);
    // The load writes the sizes again, so they are checked again before the product is used. At
    // the limit it is 8192 * 8192 = 67108864, which fits in an int.
    if (!texels || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return std::nullopt;
    ArgbImage image{{width, height}, std::vector<std::uint32_t>(static_cast<std::size_t>(width * height))};
    for (std::size_t i = 0; i < image.texels.size(); ++i) {
        const stbi_uc* rgba = texels.get() + i * 4;
        image.texels[i] = std::uint32_t{rgba[3]} << 24 | std::uint32_t{rgba[0]} << 16 | std::uint32_t{rgba[1]} << 8 |
                          std::uint32_t{rgba[2]};
    }
    return image;
}

std::optional<ArgbImage> LoadImageFile(std::string_view path)
{
    const std::optional<Bytes> bytes = ReadWholeFile(path);
    if (!bytes)
        return std::nullopt;
    return DecodeImage(*bytes);
}
