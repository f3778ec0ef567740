/*
 * A PixelOp pairs a row function with the operands it needs, and the functions at the end choose
 * the pairs. Most row functions are one of two loops, over all pixels or over those that aren't
 * transparent, compiled around a rule for a single pixel. Rules can wrap one another, so hue,
 * blend and grey test combine without a loop for each mixture. Hue colours and blend tables are
 * held by pointer, so they must outlive the operation.
 */
#include "pixels/pixel_op.h"

#include "data/hues.h"
#include "pixels/blend_table.h"
#include "pixels/colour.h"

namespace {

using Operands = PixelOp::Operands;

/// The new value of one destination pixel. Rules are template arguments, so that each row loop has its own in line.
using Rule = Pixel (*)(Pixel under, Pixel source, const Operands& operands);

template <Rule kRule>
void ApplyToAll(Pixel* destination, PixelRun source, Operands& operands)
{
    for (int i = 0; i < source.Count(); ++i)
        destination[i] = kRule(destination[i], source[i], operands);
}

template <Rule kRule>
void ApplyToOpaque(Pixel* destination, PixelRun source, Operands& operands)
{
    for (int i = 0; i < source.Count(); ++i) {
        if (const Pixel pixel = source[i]; pixel != kTransparent)
            destination[i] = kRule(destination[i], pixel, operands);
    }
}

void CopyAll(Pixel* destination, PixelRun source, Operands&)
{
    source.CopyTo(destination);
}

void Stipple(Pixel* destination, PixelRun source, Operands& operands)
{
    // The phase is kept in the operands and flips on each call, so one operation must be applied
    // row after row to give a checkerboard. A row of five gets pixels 1 and 3, the next 0, 2 and
    // 4, or the other way round.
    operands.startsOnePixelIn = !operands.startsOnePixelIn;
    for (int i = operands.startsOnePixelIn ? 1 : 0; i < source.Count(); i += 2) {
        if (source[i] != kTransparent)
            destination[i] = source[i];
    }
}

Pixel Copy(Pixel, Pixel source, const Operands&)
{
    return source;
}

Pixel Half(Pixel under, Pixel source, const Operands&)
{
    return BlendHalf(under, source);
}

Pixel Quarter(Pixel under, Pixel source, const Operands&)
{
    // The arguments are swapped compared with ThreeQuartersOf, which gives the larger share to the
    // other side.
    return BlendThreeQuarters(source, under);
}

Pixel HueByRed(Pixel, Pixel source, const Operands& operands)
{
    return operands.hue[RedOf(source)];
}

Pixel HueKeepingBlack(Pixel under, Pixel source, const Operands& operands)
{
    // Opaque black keeps its colour, so dark outlines don't take on the hue.
    return source == kOpaqueBlack ? source : HueByRed(under, source, operands);
}

Pixel HueByGreen(Pixel, Pixel source, const Operands& operands)
{
    return operands.hue[GreenOf(source)];
}

Pixel HueByGreyLevel(Pixel, Pixel source, const Operands& operands)
{
    return operands.hue[GreyLevel(source)];
}

Pixel CensorBlood(Pixel, Pixel source, const Operands& operands)
{
    // Red must exceed green and blue together: 20 against 5 and 6 is replaced, 20 against 12 and 8
    // is kept. A stronger red darkens the replacement colour less, so the shading survives.
    const bool reddish = RedOf(source) > GreenOf(source) + BlueOf(source);
    return reddish ? DarkenPixel(operands.colour, kMaxDarkness - RedOf(source)) : source;
}

template <Rule kColour>
Pixel ThreeQuartersOf(Pixel under, Pixel source, const Operands& operands)
{
    return BlendThreeQuarters(under, kColour(under, source, operands));
}

template <Rule kColour>
Pixel TableBlendOf(Pixel under, Pixel source, const Operands& operands)
{
    return operands.blend->Blend(under, kColour(under, source, operands));
}

template <Rule kRule>
Pixel WhereGrey(Pixel under, Pixel source, const Operands& operands)
{
    // Pixels that aren't grey are written as they are, without the wrapped rule. Where that rule
    // blends, they therefore come out solid.
    return IsGrey(source) ? kRule(under, source, operands) : source;
}

const Pixel* HueColoursAt(int hueIndex)
{
    // Indexes here count from 0 and hues from 1. An index out of range falls back to hue 1, the
    // same as index 0.
    return GetHue(hueIndex >= 0 && hueIndex < kHueCount ? hueIndex + 1 : 1).colours.data();
}

PixelOp WithHue(PixelOp::RowFunction function, int hueIndex)
{
    return {function, {.hue = HueColoursAt(hueIndex)}};
}

} // namespace

bool PixelOp::IsPlainCopy() const
{
    // Compares the function itself, so the copy that skips transparent pixels doesn't count as
    // plain.
    return function_ == CopyAll;
}

PixelOp CopyPixelRow()
{
    return {CopyAll, {}};
}

PixelOp CopyPixelRowTransparent()
{
    return {ApplyToOpaque<Copy>, {}};
}

PixelOp StipplePixelRowTransparent()
{
    return {Stipple, {}};
}

PixelOp BlendPixelRow50()
{
    return {ApplyToOpaque<Half>, {}};
}

PixelOp BlendPixelRow75()
{
    return {ApplyToAll<ThreeQuartersOf<Copy>>, {}};
}

PixelOp BlendPixelRow75Transparent()
{
    return {ApplyToOpaque<ThreeQuartersOf<Copy>>, {}};
}

PixelOp BlendPixelRow25()
{
    return {ApplyToAll<Quarter>, {}};
}

PixelOp HuePixelRow(int hueIndex)
{
    return WithHue(ApplyToAll<HueByRed>, hueIndex);
}

PixelOp HuePixelRowTransparent(int hueIndex)
{
    return WithHue(ApplyToOpaque<HueKeepingBlack>, hueIndex);
}

PixelOp HueBlendPixelRow75(int hueIndex)
{
    return WithHue(ApplyToAll<ThreeQuartersOf<HueByRed>>, hueIndex);
}

PixelOp HueBlendPixelRow75Transparent(int hueIndex)
{
    return WithHue(ApplyToOpaque<ThreeQuartersOf<HueByRed>>, hueIndex);
}

PixelOp PartialHuePixelRow(int hueIndex)
{
    return WithHue(ApplyToAll<WhereGrey<HueByRed>>, hueIndex);
}

PixelOp PartialHuePixelRowTransparent(int hueIndex)
{
    return WithHue(ApplyToOpaque<WhereGrey<HueByRed>>, hueIndex);
}

PixelOp PartialHueBlendPixelRow75(int hueIndex)
{
    return WithHue(ApplyToAll<WhereGrey<ThreeQuartersOf<HueByRed>>>, hueIndex);
}

PixelOp PartialHueBlendPixelRow75Transparent(int hueIndex)
{
    return WithHue(ApplyToOpaque<WhereGrey<ThreeQuartersOf<HueByRed>>>, hueIndex);
}

PixelOp HuePixelRowByGreen(int hueIndex)
{
    return WithHue(ApplyToAll<HueByGreen>, hueIndex);
}

PixelOp HuePixelRowByGreyLevel(int hueIndex)
{
    return WithHue(ApplyToAll<HueByGreyLevel>, hueIndex);
}

PixelOp CensorBloodPixelRow(Pixel colour)
{
    return {ApplyToAll<CensorBlood>, {.colour = colour}};
}

PixelOp TableBlendPixelRow(int level)
{
    return {ApplyToAll<TableBlendOf<Copy>>, {.blend = &SelectBlendTable(level)}};
}

PixelOp HueTableBlendPixelRow(int hueIndex, int level)
{
    // The hue is looked up by the green level first, and the hued colour is then blended with what
    // lies under it.
    return {ApplyToAll<TableBlendOf<HueByGreen>>, {.hue = HueColoursAt(hueIndex), .blend = &SelectBlendTable(level)}};
}
