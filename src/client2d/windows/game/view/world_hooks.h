// What the window system asks of the world: whether it is shown, whether the player is at war, what an object is,
// which objects have name bars, the item properties that follow the mouse, and the paged player that a staff member
// aims at from rich text.
#pragma once

/// Connects the window system to the game. The program does it once, before the first frame.
void ConnectGumpsToWorld();
