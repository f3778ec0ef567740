/*
 * Turns pictures, animation frames, samples and lists into the byte records of the indexed files.
 * Each encoder builds its record in memory and returns it, some with a second value that carries
 * the size or a size class. Static art and animation frames share one walk over opaque runs and so
 * store no transparent pixels, while gump art stores runs of equal colour, transparent ones
 * included. Where offsets precede the data, the data grows in its own buffer, whose length at that
 * moment gives the next offset.
 */
#include "sample_data/formats/records.h"

#include <cstdlib>

#include "base/byte_writer.h"
#include "pixels/surface.h"

namespace {

constexpr std::size_t kPaletteSize = 256;
constexpr std::uint32_t kEndOfFrame = 0x7FFF7FFF;

// Pictures are the bulk of the data, and `ByteWriter` is not optimised in a debug build.
void Put16(Bytes& out, int value)
{
    // Low byte first. Only the low 16 bits are kept, so -4 goes out as 0xFFFC.
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(Bytes& out, std::uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

/// Calls `visit(start, end)` for each stretch of the row that is not transparent.
template <class Visit>
void ForEachOpaqueRun(const RawPicture& picture, int y, Visit visit)
{
    // When a run ends inside the row, x rests on the transparent pixel that ended it, and the
    // loop's own step passes over it.
    for (int x = 0; x < picture.size.width; ++x) {
        const int start = x;
        while (x < picture.size.width && picture.At(x, y) != kTransparent)
            ++x;
        if (x > start)
            visit(start, x);
    }
}

int ColourDistance(Pixel a, Pixel b)
{
    return std::abs(RedOf(a) - RedOf(b)) + std::abs(GreenOf(a) - GreenOf(b)) + std::abs(BlueOf(a) - BlueOf(b));
}

struct FramePalette {
    explicit FramePalette(const std::vector<RawFrame>& frames)
    {
        // Members are initialised before this body runs, so `indexOf` already has its full size.
        std::vector<int> uses(indexOf.size());
        for (const RawFrame& frame : frames) {
            for (const Pixel pixel : frame.picture.pixels) {
                if (pixel != kTransparent && uses[pixel & kWhite]++ == 0)
                    colours.push_back(pixel & kWhite);
            }
        }
        // Being stable, the sort leaves equally common colours in order of first appearance, so
        // the same frames give the same palette.
        std::stable_sort(colours.begin(), colours.end(), [&](Pixel a, Pixel b) { return uses[a] > uses[b]; });
        // `Nearest` is called only from the 257th colour on, so its search of the first 256 stays
        // in bounds. The cut below must wait until the rarer colours have been read here.
        for (std::size_t i = 0; i < colours.size(); ++i)
            indexOf[colours[i]] = static_cast<std::uint8_t>(i < kPaletteSize ? i : Nearest(colours[i]));
        // Also pads a short palette with zeros, which keeps its size in the record fixed at 512
        // bytes.
        colours.resize(kPaletteSize);
    }

    std::size_t Nearest(Pixel colour) const
    {
        const auto closer = [&](Pixel a, Pixel b) { return ColourDistance(a, colour) < ColourDistance(b, colour); };
        return std::min_element(colours.begin(), colours.begin() + kPaletteSize, closer) - colours.begin();
    }

    std::vector<Pixel> colours;
    Bytes indexOf = Bytes(kWhite + 1);
};

void PutFrame(Bytes& out, const RawFrame& frame, const FramePalette& palette)
{
    const auto& [picture, anchor] = frame;
    for (const int field : {anchor.x, anchor.y - picture.size.height, picture.size.width, picture.size.height})
        Put16(out, field);
    for (int y = 0; y < picture.size.height; ++y) {
        ForEachOpaqueRun(picture, y, [&](int start, int end) {
            // Positions are relative to the anchor and kept in ten bits of two's complement: a run
            // starting at 5 with the anchor at 20 gives -15, stored as 1009. The run's length has
            // the lowest twelve bits.
            const std::uint32_t column = (start - frame.anchor.x) & 0x3FF;
            const std::uint32_t row = (y - frame.anchor.y) & 0x3FF;
            Put32(out, column << 22 | row << 12 | (end - start));
            for (int x = start; x < end; ++x)
                out.push_back(palette.indexOf[frame.picture.At(x, y) & kWhite]);
        });
    }
    Put32(out, kEndOfFrame);
}

} // namespace

IndexedRecord EncodeLandArt(const RawPicture& picture)
{
    constexpr int kHalf = kLandArtSide / 2;
    constexpr std::size_t kRecordSize = 2048;
    Bytes out;
    for (int y = 0; y < kLandArtSide; ++y) {
        // Rows widen from 2 pixels to 44 at rows 21 and 22, then narrow again. These 1,012 pixels
        // take 2,024 bytes; the resize fills the rest with zeros.
        const int reach = y < kHalf ? y + 1 : kLandArtSide - y;
        for (int x = kHalf - reach; x < kHalf + reach; ++x)
            Put16(out, picture.At(x, y));
    }
    out.resize(kRecordSize);
    return {out};
}

IndexedRecord EncodeStaticArt(const RawPicture& picture)
{
    Bytes rowOffsets;
    Bytes runs;
    for (int y = 0; y < picture.size.height; ++y) {
        // Row offsets count 16-bit units from the start of the runs, not bytes.
        Put16(rowOffsets, static_cast<int>(runs.size() / 2));
        int column = 0;
        ForEachOpaqueRun(picture, y, [&](int start, int end) {
            // The gap is measured from the end of the previous run, where `column` was left. Runs
            // at columns 3-4 and 8-9 are both stored with gap 3 and length 2.
            Put16(runs, start - column);
            Put16(runs, end - start);
            for (column = start; column < end; ++column)
                Put16(runs, picture.At(column, y));
        });
        // A gap and length of zero close the row; a wholly transparent row is only this.
        Put32(runs, 0);
    }
    ByteWriter out;
    out.U32(runs.size()).U16(picture.size.width).U16(picture.size.height).Append(rowOffsets).Append(runs);
    return {out.Data()};
}

IndexedRecord EncodeGumpArt(const RawPicture& picture)
{
    const auto [width, height] = picture.size;
    Bytes out;
    Bytes runs;
    for (int y = 0; y < height; ++y) {
        // Counted in units of four bytes from the start of the record, offset table included. With
        // height 10 and three runs in the first row, the rows start at 10 and 13.
        Put32(out, static_cast<std::uint32_t>(height + runs.size() / 4));
        for (int x = 0; x < width;) {
            const int start = x;
            while (x < width && picture.At(x, y) == picture.At(start, y))
                ++x;
            Put16(runs, picture.At(start, y));
            Put16(runs, x - start);
        }
    }
    out.insert(out.end(), runs.begin(), runs.end());
    return {out, static_cast<std::uint32_t>(width << 16 | height)};
}

IndexedRecord EncodeTexture(const RawPicture& picture)
{
    Bytes out;
    for (const Pixel pixel : picture.pixels)
        Put16(out, pixel);
    return {out, picture.size.width > 64 ? 1u : 0u};
}

IndexedRecord EncodeAnimation(const std::vector<RawFrame>& frames)
{
    const FramePalette palette(frames);
    Bytes out;
    for (const Pixel colour : palette.colours)
        Put16(out, colour);
    Put32(out, static_cast<std::uint32_t>(frames.size()));
    Bytes encoded;
    for (const RawFrame& frame : frames) {
        // Measured from the frame count, not from the palette before it. With two frames the first
        // offset is 12. It must be taken before the frame is appended.
        Put32(out, static_cast<std::uint32_t>(4 + 4 * frames.size() + encoded.size()));
        PutFrame(encoded, frame, palette);
    }
    out.insert(out.end(), encoded.begin(), encoded.end());
    return {out};
}

int AnimationRecordNumber(BodyId body, int action, int storedDirection)
{
    // Each action takes five records, one per stored direction, so bodies take 110, 65 or 175. The
    // ranges join without gaps: 200 * 110 is 22000, and 200 * 65 more is 35000. Body 201, action
    // 1, direction 3 gives 22073.
    const int first = body < 200 ? 110 * body : body < 400 ? 22000 + 65 * (body - 200) : 35000 + 175 * (body - 400);
    return first + 5 * action + storedDirection;
}

IndexedRecord EncodeLight(Size size, ByteSpan intensities)
{
    // Height goes in the upper half and width in the lower, the reverse of gump art.
    return {Bytes(intensities.begin(), intensities.end()), static_cast<std::uint32_t>(size.height << 16 | size.width)};
}

IndexedRecord EncodeSound(std::string_view name, std::span<const std::int16_t> samples)
{
    constexpr std::size_t kHeaderSize = 40;
    Bytes out = ByteWriter().FixedText(name, kHeaderSize).Data();
    for (const std::int16_t sample : samples)
        Put16(out, sample);
    return {out};
}

IndexedRecord EncodeMulti(const std::vector<RawMultiPiece>& pieces)
{
    ByteWriter out;
    for (const auto& [graphic, offset, visible] : pieces)
        out.U16(graphic).U16(offset.x).U16(offset.y).U16(offset.z).U32(visible);
    return {out.Data()};
}

IndexedRecord EncodeSkill(std::string_view name, bool hasAction)
{
    return {ByteWriter().U8(hasAction).Text(name).Data()};
}
