// The mouse cursor, which the game draws itself, and what its place says about walking.
#pragma once

#include <array>
#include <optional>

#include "base/singleton.h"
#include "pixels/surface.h"

/// Types 0 to 7 point in a direction, far from the player; 8 to 15 do so near the player.
constexpr int kGameCursor = 0; ///< Asked for, it lets the mouse's place in the game view choose.
constexpr int kPointerCursor = 17;
constexpr int kTargetCursor = 19;
constexpr int kBusyCursor = 20;
constexpr int kCursorTypeCount = 23;

struct CursorImage {
    PixelBuffer pixels;
    Point hotspot;
};

struct Cursor : Singleton<Cursor> {
    std::array<CursorImage, kCursorTypeCount> war;
    std::array<CursorImage, kCursorTypeCount> peace;
    int requestedType = kPointerCursor;
    int busyCount = 0;

    // Of the last press of the left button.
    Point lastClick;
    Serial hoverObject = 0; ///< The item that it found in the world.
};

void LoadCursorArt();

/// Outside the world the cursor is always the pointer.
void SetCursorType(int type);
int GetCursorType();
/// The game cursor for the values 1 to 8 and 31 to 38, else the pointer.
void SetDefaultCursor(int direction);
/// The busy cursor stays until every push has been popped.
void PushBusyCursor();
void PopBusyCursor();

/// The image for the requested type, the mouse's place and the player's mode.
const CursorImage& GetCursorImage();
Size GetCursorImageSize();
/// Of the hotspot, on the screen.
Point GetCursorPosition();

Point GetLastClickPosition();
Serial GetHoverObjectSerial();
/// The screen octant, from 0 for up, in which the mouse lies from the middle of the game view. Outside the view there
/// is none, unless `anywhere`.
std::optional<int> GetDirectionToCursor(bool anywhere);
/// Near means walk, far means run.
bool IsCursorNearCenter();
