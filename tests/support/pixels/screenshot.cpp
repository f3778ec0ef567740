/*
 * Encodes a picture as a PNG in memory and writes it to disk when asked. The clip rectangle
 * decides which pixels go in; they become 8-bit RGB rows, are compressed as one block and are
 * wrapped in chunks.
 */
#include "support/pixels/screenshot.h"

#include <cstdlib>
#include <stdexcept>

#include <zlib.h>

#include "base/byte_writer.h"
#include "platform/files.h"

namespace {

void PutChunk(ByteWriter& file, std::string_view tag, ByteSpan body)
{
    ByteWriter chunk;
    // The checksum covers the tag and the body but not the length, so those two are joined first.
    chunk.Append(AsBytes(tag)).Append(body);
    const uLong checksum = crc32_z(0, chunk.Data().data(), chunk.Length());
    file.U32(std::ssize(body)).Append(chunk.Data()).U32(static_cast<std::uint32_t>(checksum));
}

Bytes CompressRows(Surface picture)
{
    Bytes rows;
    for (int y = picture.Clip().top; y < picture.Clip().bottom; ++y) {
        rows.push_back(0); // No filter.
        for (int x = picture.Clip().left; x < picture.Clip().right; ++x) {
            const Pixel pixel = picture.Get({x, y});
            // Stretches 0 to 31 over 0 to 255: 20 becomes 164 and 31 becomes 255.
            for (const int channel : {RedOf(pixel), GreenOf(pixel), BlueOf(pixel)})
                rows.push_back(static_cast<std::uint8_t>(channel * 255 / 31));
        }
    }
    // The worst case for this many bytes, so `compress` has room enough. It then sets `length` to
    // what it used, and the rest is cut off.
    uLongf length = compressBound(rows.size());
    Bytes packed(length);
    compress(packed.data(), &length, rows.data(), rows.size());
    packed.resize(length);
    return packed;
}

} // namespace

Bytes EncodePng(Surface picture)
{
    constexpr int kBitsPerChannel = 8;
    constexpr int kTrueColour = 2;
    // PNG stores its numbers with the high byte first, so both writers here are big-endian.
    ByteWriter header(std::endian::big);
    // The three zeros choose the standard compression, the standard filters and no interlacing.
    header.U32(picture.Clip().Width()).U32(picture.Clip().Height()).U8(kBitsPerChannel).U8(kTrueColour).Zeros(3);

    ByteWriter file(std::endian::big);
    file.Append(AsBytes("\x89PNG\r\n\x1A\n"));
    PutChunk(file, "IHDR", header.Data());
    PutChunk(file, "IDAT", CompressRows(picture));
    PutChunk(file, "IEND", {});
    return file.Data();
}

void WritePng(std::string_view path, Surface picture)
{
    if (!WritePlayerFile(OwnPathOf(path), EncodePng(picture)))
        throw std::runtime_error("cannot write " + std::string(path));
}

void SaveScreenshot(std::string_view name, Surface picture)
{
    if (const char* folder = std::getenv("KESTRAL_SCREENSHOTS"))
        WritePng(JoinPath(folder, name) + ".png", picture);
}
