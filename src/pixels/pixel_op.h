// Row operations: what a row of source pixels does to the pixels under it. Every picture is drawn through one of them.
#pragma once

#include <cstring>

#include "base/byte_reader.h"
#include "pixels/surface.h"

struct ChannelBlendTable;

/// Source pixels, either in memory of ours or in a file's record, where they need not be aligned.
class PixelRun {
public:
    PixelRun() = default;
    PixelRun(const Pixel* pixels, int count) : bytes_(reinterpret_cast<const std::uint8_t*>(pixels)), count_(count) {}
    explicit PixelRun(ByteSpan bytes) : bytes_(bytes.data()), count_(static_cast<int>(bytes.size() / sizeof(Pixel))) {}

    int Count() const { return count_; }

    /// Unchecked, like `Part`.
    Pixel operator[](std::ptrdiff_t index) const
    {
        Pixel pixel;
        std::memcpy(&pixel, bytes_ + index * sizeof(Pixel), sizeof(Pixel));
        return pixel;
    }

    PixelRun Part(std::ptrdiff_t first, int count) const
    {
        return PixelRun(ByteSpan(bytes_ + first * sizeof(Pixel), count * sizeof(Pixel)));
    }

    void CopyTo(Pixel* destination) const { std::memcpy(destination, bytes_, count_ * sizeof(Pixel)); }

private:
    const std::uint8_t* bytes_ = nullptr;
    int count_ = 0;
};

/// A row operation with its hue and its blend table, made by one of the functions below and passed by reference.
class PixelOp {
public:
    /// What a kind of operation needs besides its pixels.
    struct Operands {
        const Pixel* hue = nullptr; ///< 32 colours.
        const ChannelBlendTable* blend = nullptr;
        Pixel colour = 0;
        bool startsOnePixelIn = false;
    };
    using RowFunction = void (*)(Pixel* destination, PixelRun source, Operands& operands);

    PixelOp(RowFunction function, const Operands& operands) : function_(function), operands_(operands) {}

    /// Writes `source.Count()` pixels. The caller has clipped.
    void operator()(Pixel* destination, PixelRun source) const { function_(destination, source, operands_); }
    void operator()(Pixel* destination, const Pixel* source, int count) const { (*this)(destination, {source, count}); }

    /// Lets a blitter copy in line.
    bool IsPlainCopy() const;

private:
    RowFunction function_;
    mutable Operands operands_; ///< The stipple's phase flips with every row.
};

// An operation named "Transparent" leaves out source pixels of 0; the others treat 0 as a colour.
// A hue index is the hue id minus 1. One outside the hue table reads as 0.

PixelOp CopyPixelRow();
PixelOp CopyPixelRowTransparent();
/// Every second pixel, starting one further in on every other call: use one operation for a whole checkerboard.
PixelOp StipplePixelRowTransparent();

/// Leaves out source pixels of 0.
PixelOp BlendPixelRow50();
PixelOp BlendPixelRow75();
PixelOp BlendPixelRow75Transparent();
PixelOp BlendPixelRow25();

/// The source's red channel picks the colour of the hue.
PixelOp HuePixelRow(int hueIndex);
/// Opaque black stays as it is.
PixelOp HuePixelRowTransparent(int hueIndex);
PixelOp HueBlendPixelRow75(int hueIndex);
PixelOp HueBlendPixelRow75Transparent(int hueIndex);

/// Only grey pixels are hued (and blended); the others are copied.
PixelOp PartialHuePixelRow(int hueIndex);
PixelOp PartialHuePixelRowTransparent(int hueIndex);
PixelOp PartialHueBlendPixelRow75(int hueIndex);
PixelOp PartialHueBlendPixelRow75Transparent(int hueIndex);

/// What the ASCII fonts draw their glyphs with.
inline PixelOp HueGlyphPixels(int hueIndex)
{
    return PartialHuePixelRowTransparent(hueIndex);
}

/// Turns reddish pixels into shades of `colour`.
PixelOp CensorBloodPixelRow(Pixel colour);

// For effects. A level is that of `SelectBlendTable`; the source's green channel picks the colour of the hue.
PixelOp HuePixelRowByGreen(int hueIndex);
PixelOp TableBlendPixelRow(int level);
PixelOp HueTableBlendPixelRow(int hueIndex, int level);
/// For rotated effects: `GreyLevel` picks the colour.
PixelOp HuePixelRowByGreyLevel(int hueIndex);
