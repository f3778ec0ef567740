// `kretd`'s macro actions: the table that the shared macro runner runs when the 3D program owns it, and the routing of
// a typed command line by its first character.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "base/singleton.h"
#include "session/macros/macro.h"

/// What the 3D macro actions keep and what they ask of the interface.
struct MacroActions3D : Singleton<MacroActions3D> {
    /// Puts the previous line of the history, or the next one, into the command line where there is one.
    std::function<void(bool previous)> recallCommandLine;
    /// Empties the queue of windows that the server is asked to reopen, and stops it.
    std::function<void()> cancelReopening;
    /// Whether an item picked up hangs on the mouse.
    std::function<bool()> holdsItem;
    /// While set, the update range follows the camera: the nearest camera asks for the least, the farthest for the
    /// most.
    bool zoomLocksUpdateRange = false;
};

/// Told of every zoom that the game view sets; asks for the range that suits it while the lock is on.
void FollowZoomWithUpdateRange(float zoom, float limit);

/// The 58 actions, in the order in which the 3D macro file numbers them. Those that need no character also run at the
/// login screens and the character list.
std::span<const MacroActionInfo> KretdMacroActions();

/// The first character chooses the kind of speech and is never sent; an empty line sends nothing.
void SendSpeechLine3D(std::u16string_view text);
