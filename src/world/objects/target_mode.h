// The target cursor: while it is up, the next click picks something instead of acting on it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/geometry.h"
#include "base/ids.h"
#include "base/singleton.h"

class CDrawable;

/// Gets the land tile, static, item or mobile that was picked. It is the callback that leaves target mode.
using TargetCallback = std::function<void(CDrawable&)>;

/// An object by its serial; with serial 0, a static by its graphic or else the ground.
struct LastTarget {
    Serial serial = 0;
    TilePos at;
    GraphicId graphic = 0;
};

struct TargetMode : Singleton<TargetMode> {
    bool active = false;
    TargetCallback callback;
    std::optional<LastTarget> lastTarget; ///< For the macros.

    // Of the last request. They outlive it, because a cancel from the server is answered with them.
    std::uint8_t targetType = 0; ///< 0 asks for an object, 1 for a location.
    std::uint32_t cursorId = 0;
    std::uint8_t cursorType = 0;
};

bool IsTargetMode();
void EnterTargetMode(TargetCallback callback);
/// Also ends the placement of a multi.
void LeaveTargetMode();
/// Hands what the player clicked to the callback. False, with nothing done, outside target mode.
bool PickTarget(CDrawable& picked);

// The three answers to a server's request. Each leaves target mode.
/// The callback of such a request. What was picked becomes the last target, unless it is the player.
void SendTargetResponse(CDrawable& picked);
void AnswerTargetCursor(const LastTarget& target);
void SendTargetCancel();

enum class TargetKind { None, Location, Object };

/// Sends a text command that uses the object `serial`, or with serial 0 whatever is called `name`. Unless the kind is
/// `None`, the player first picks a target, which goes out with the command.
void RequestTargetByName(const std::string& name, TargetKind kind, Serial serial);
