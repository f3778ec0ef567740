// What the 3D program shows while it starts: the splash, the loading screens, its plain textures and the cursors.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/byte_writer.h"
#include "base/text.h"
#include "sample_data/gumps/kit.h"
#include "sample_data/gumps/vista.h"
#include "sample_data/paint/typeface.h"
#include "sample_data/sample_data.h"

namespace {

constexpr Rgba kGold = Rgb(0xF4D488);
constexpr Size kLoadingSize{400, 48};
constexpr int kCursorCell = 64;
constexpr int kCursorGrid = 4;

std::uint8_t Channel(float value, float alpha)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(value * alpha, 0.f, 1.f) * 255));
}

/// 24 bits, bottom row first, laid over black.
Bytes EncodeBmp(const Painting& picture)
{
    const Size size = picture.GetSize();
    const int rowBytes = (size.width * 3 + 3) / 4 * 4;
    const auto pixelBytes = static_cast<std::uint32_t>(rowBytes * size.height);
    ByteWriter file;
    file.U8('B').U8('M').U32(54 + pixelBytes).U32(0).U32(54);
    file.U32(40).U32(size.width).U32(size.height).U16(1).U16(24).U32(0).U32(pixelBytes).U32(2835).U32(2835);
    file.U32(0).U32(0);
    for (int y = size.height - 1; y >= 0; --y) {
        for (int x = 0; x < size.width; ++x) {
            const Rgba colour = picture.At({x, y});
            file.U8(Channel(colour.blue, colour.alpha)).U8(Channel(colour.green, colour.alpha));
            file.U8(Channel(colour.red, colour.alpha));
        }
        for (int pad = size.width * 3; pad < rowBytes; ++pad)
            file.U8(0);
    }
    return file.Data();
}

/// 32 bits with alpha, uncompressed, top row first.
Bytes EncodeTga(const Painting& picture)
{
    constexpr std::uint8_t kTrueColour = 2;
    constexpr std::uint8_t kTopFirstWithAlpha = 0x28;
    const Size size = picture.GetSize();
    ByteWriter file;
    file.U8(0).U8(0).U8(kTrueColour).U16(0).U16(0).U8(0).U16(0).U16(0);
    file.U16(size.width).U16(size.height).U8(32).U8(kTopFirstWithAlpha);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const Rgba colour = picture.At({x, y});
            file.U8(Channel(colour.blue, 1)).U8(Channel(colour.green, 1)).U8(Channel(colour.red, 1));
            file.U8(Channel(colour.alpha, 1));
        }
    }
    return file.Data();
}

void DrawTitle(Painting& picture, std::string_view text, int pixelSize, int y)
{
    const int down = y - picture.GetSize().height / 2;
    picture.DrawCentred(PaintText(text, pixelSize, kShadow), {2, down + 2});
    picture.DrawCentred(PaintText(text, pixelSize, kGold), {0, down});
}

/// The harbour at dusk, as `client`'s splash shows it, with the edition's line beneath the title.
Painting PaintSplash(std::string_view line)
{
    Painting splash = PaintVista();
    splash.DrawCentred(PaintKestrel(110, kGold), {0, -190});
    DrawTitle(splash, "Kestral Online 3D", 50, 116);
    DrawTitle(splash, line, 18, 420);
    return Dithered(splash);
}

/// A brass frame with the stage's part of a bar filled.
Painting PaintLoadingScreen(int stage)
{
    Painting screen(kLoadingSize);
    screen.Emboss(BoxOutline(screen.Bounds(), 6), kBrass, 2);
    const Rect groove{12, 26, kLoadingSize.width - 12, 38};
    screen.Emboss(BoxOutline(groove, 3), kShadow, -1.5f);
    const int filled = groove.left + (groove.right - groove.left) * stage / 4;
    screen.Fill(BoxOutline({groove.left + 2, groove.top + 2, filled - 2, groove.bottom - 2}, 2), kGold);
    screen.DrawCentred(PaintText(Format("Loading %d of 4", stage), 14, kShadow), {0, -10});
    return screen;
}

/// The plain texture that stands for a picture that could not be read: a brass and black check.
Painting PaintMissingTexture()
{
    Painting missing({64, 64});
    ForEachPoint(missing.Bounds(),
                 [&missing](Point at) { missing.Set(at, (at.x / 16 + at.y / 16) % 2 == 0 ? kBrass : kShadow); });
    return missing;
}

/// Sixteen cursors of 64 pixels, four to a row: arrows in the eight directions in brass, then red, with the
/// pointer and the target among them.
Painting PaintCursorSheet()
{
    Painting sheet({kCursorCell * kCursorGrid, kCursorCell * kCursorGrid});
    const Rgba colours[] = {kBrass, Rgb(0xB0302A)};
    for (int cell = 0; cell < kCursorGrid * kCursorGrid; ++cell) {
        const Point corner{cell % kCursorGrid * kCursorCell, cell / kCursorGrid * kCursorCell};
        const Rgba colour = colours[cell / 8];
        const int direction = cell % 8;
        const float angle = static_cast<float>(direction - 1) * std::numbers::pi_v<float> / 4;
        const Spot middle{corner.x + 32.f, corner.y + 32.f};
        const auto turned = [&](float along, float across) {
            return Spot{middle.x + along * std::cos(angle) - across * std::sin(angle),
                        middle.y + along * std::sin(angle) + across * std::cos(angle)};
        };
        sheet.Emboss(PolygonOutline({turned(24, 0), turned(-18, 16), turned(-8, 0), turned(-18, -16)}), colour, 2.5f);
    }
    return sheet;
}

void AddStartScreens(SampleData& data)
{
    data.AddFile("models/maps/Splash.bmp", EncodeBmp(PaintSplash("Beyond the grey sea lies Saltmere")));
    data.AddFile("models/maps/SplashJapanese.bmp", EncodeBmp(PaintSplash("Saltmere")));
    for (int edition = 1; edition <= 4; ++edition) {
        data.AddFile(Format("models/maps/SplashEdition%d.bmp", edition),
                     EncodeBmp(PaintSplash(Format("Saltmere, edition %d", edition))));
    }
    for (int stage = 1; stage <= 4; ++stage)
        data.AddFile(Format("models/maps/Loading%d.bmp", stage), EncodeBmp(PaintLoadingScreen(stage)));
    data.AddFile("models/maps/white.tga", EncodeTga(Painting({8, 8}, Rgb(0xFFFFFF))));
    data.AddFile("models/maps/missing.tga", EncodeTga(PaintMissingTexture()));
    data.AddFile("models/maps/cursors.bmp", EncodeBmp(PaintCursorSheet()));
    // The sample town has all of its art, so nothing stands in for anything yet.
    data.AddFile("arttable.cfg", AsBytes(std::string_view("# art id {stand-ins} hue\r\n")));
}

const SampleContent kContent(AddStartScreens);

} // namespace
