// The callbacks that act in the game: the buttons that open the backpack, the spellbooks and the party's
// windows, the war toggle, the zoom slider, the web pages and the messenger's dragger; and the toolkit's hooks that
// answer with game data (targeting what a window shows, the version text, the player's status value).
#pragma once

struct InterfaceRegistry;

/// Moves every zoom slider to the place of a zoom between the nearest, 4, and `limit`, the farthest.
void FollowZoomWithSliders(float zoom, float limit);

/// The entries of the callback table that answer with game data.
void RegisterGameCallbacks(InterfaceRegistry& registry);
