/*
 * Chooses the mouse pointer's picture from the requested type, the busy count, the war state and
 * where the mouse is. `LoadCursorArt` fills one set of images for war and one for peace, and
 * `GetCursorImage` picks from them. In the game window, the game cursor becomes an arrow that
 * points away from the centre, with separate types for near and far. The state is shared through
 * the `Cursor` singleton.
 */
#include "client2d/ui/cursor.h"

#include "client2d/ui/world_shown.h"
#include "pixels/gump_art.h"
#include "platform/input.h"
#include "settings/game_window.h"
#include "settings/world_view_settings.h"

namespace {

constexpr GumpArtId kFirstWarArt = 24659;
constexpr GumpArtId kFirstPeaceArt = 24682;
constexpr int kDirectionCount = 8;
constexpr Pixel kHotspotMarker = 0x03E0;

/// Near and far share their pictures, and the pointer has a second one that is never shown.
int GetArtOffset(int type)
{
    // Types 3 and 11 both give picture 3. The types from 16 on follow after the eight directions,
    // and those past the pointer skip its second picture.
    if (type < 2 * kDirectionCount)
        return type % kDirectionCount;
    return type - kDirectionCount + (type > kPointerCursor ? 1 : 0);
}

/// Finds the first marker along an edge, and wipes them all: they are not part of the picture.
int TakeMarker(Surface image, Point step)
{
    std::optional<int> first;
    Point at;
    for (int i = 0; image.Clip().Contains(at); ++i, at += step) {
        if (image.Get(at) == kHotspotMarker) {
            first = first.value_or(i);
            // A marker in the corner belongs to both edges. The pass along the top leaves it for
            // the pass down the side, which wipes it.
            image.Set(at, i == 0 && step.x != 0 ? kHotspotMarker : kTransparent);
        }
    }
    return first.value_or(0);
}

CursorImage LoadImage(GumpArtId art)
{
    const Size size = GetGumpArtSize(art);
    // An odd width loses its last column: 33 becomes 32.
    CursorImage image{PixelBuffer({size.width & ~1, size.height})};
    DrawGumpArt(image.pixels.View(), {}, art);
    // The braces fix the order, top edge first, and the shared corner depends on it.
    image.hotspot = {TakeMarker(image.pixels.View(), {1, 0}), TakeMarker(image.pixels.View(), {0, 1})};
    return image;
}

/// A pixel's red gives its brightness. The lowest bit keeps a dark one from turning transparent.
void Dye(Surface image, Pixel colour)
{
    for (int y = 0; y < image.Clip().bottom; ++y) {
        for (int x = 0; x < image.Clip().right; ++x) {
            const Pixel pixel = image.Get({x, y});
            // Red 16 with a channel of 31 gives 16 * 31 / 32 = 15.
            const auto scaled = [pixel](int channel) { return RedOf(pixel) * channel / 32; };
            if (pixel != kTransparent)
                image.Set({x, y}, Rgb555(scaled(RedOf(colour)), scaled(GreenOf(colour)), scaled(BlueOf(colour)) | 1));
        }
    }
}

Point GetOffsetFromCenter()
{
    return GetCursorPosition() - GetGameWindowRect().Center();
}

int GetShownType()
{
    if (const int type = GetCursorType(); type != kGameCursor)
        return type;
    // Outside the game window there is no direction, and the plain pointer is shown.
    const std::optional<int> direction = GetDirectionToCursor(false);
    return direction ? *direction + (IsCursorNearCenter() ? kDirectionCount : 0) : kPointerCursor;
}

} // namespace

void LoadCursorArt()
{
    Cursor& cursor = Cursor::Get();
    for (int type = 0; type < kCursorTypeCount; ++type) {
        cursor.war[type] = LoadImage(kFirstWarArt + GetArtOffset(type));
        // Dyed after loading, when the hotspot markers have been found by their exact colour and
        // removed.
        if (const int colour = WorldViewSettings::Get().combatHueColor; colour != 0)
            Dye(cursor.war[type].pixels.View(), static_cast<Pixel>(colour));
        cursor.peace[type] = LoadImage(kFirstPeaceArt + GetArtOffset(type));
    }
}

void SetCursorType(int type)
{
    Cursor& cursor = Cursor::Get();
    // Kept outside the world, a busy request would stay on after entering it with nothing to pop it.
    if (type == kBusyCursor) {
        // Repeated requests do not add up, so one `PopBusyCursor` undoes them if nothing was
        // pushed besides.
        if (IsWorldShown())
            cursor.busyCount = std::max(cursor.busyCount, 1);
    } else if (type >= 0 && type < kCursorTypeCount) {
        cursor.requestedType = type;
    }
}

int GetCursorType()
{
    const Cursor& cursor = Cursor::Get();
    if (!IsWorldShown())
        return kPointerCursor;
    // Busy hides the requested type without losing it.
    return cursor.busyCount > 0 ? kBusyCursor : cursor.requestedType;
}

void SetDefaultCursor(int direction)
{
    const bool points = (direction >= 1 && direction <= 8) || (direction >= 31 && direction <= 38);
    SetCursorType(points ? kGameCursor : kPointerCursor);
}

void PushBusyCursor()
{
    ++Cursor::Get().busyCount;
}

void PopBusyCursor()
{
    // Stops at 0, so that a surplus pop does not swallow a later push.
    Cursor::Get().busyCount = std::max(Cursor::Get().busyCount - 1, 0);
}

const CursorImage& GetCursorImage()
{
    const bool atWar = IsAtWarInWorld();
    return (atWar ? Cursor::Get().war : Cursor::Get().peace)[GetShownType()];
}

Size GetCursorImageSize()
{
    return GetCursorImage().pixels.GetSize();
}

Point GetCursorPosition()
{
    return Input::Get().mouse;
}

Point GetLastClickPosition()
{
    return Cursor::Get().lastClick;
}

Serial GetHoverObjectSerial()
{
    return Cursor::Get().hoverObject;
}

std::optional<int> GetDirectionToCursor(bool anywhere)
{
    if (!anywhere && !GetGameWindowRect().Contains(GetCursorPosition()))
        return std::nullopt;
    const auto [dx, dy] = GetOffsetFromCenter();
    // Directions run clockwise in eighths from 0, straight up, with 2 to the right, 4 down and 6
    // to the left. The borders lie at slopes of 2 and 1/2, compared without division. For 10 right
    // and 10 up, -10 < -20 fails and -20 < -10 holds, which gives 1. The exact centre gives 0.
    if (dx <= 0)
        return -2 * dx < dy ? 4 : -dx < 2 * dy ? 5 : dx < 2 * dy ? 6 : 2 * dx < dy ? 7 : 0;
    return dy < -2 * dx ? 0 : 2 * dy < -dx ? 1 : 2 * dy < dx ? 2 : dy < 2 * dx ? 3 : 4;
}

bool IsCursorNearCenter()
{
    // An ellipse that reaches 213 pixels to the sides and 160 up and down.
    const Point offset = GetOffsetFromCenter();
    // Both sides are scaled to stay in whole numbers: 213 to the side gives 408321, within the
    // 409600 allowed, and 214 gives 412164. The 64-bit factors keep distant points from
    // overflowing.
    return 9LL * offset.x * offset.x + 16LL * offset.y * offset.y <= 640 * 640;
}
