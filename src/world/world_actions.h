// What a click, a double click or a drag does to the object under the mouse, in whichever view it was picked.
#pragma once

#include "base/ids.h"

class CDrawable;
class CMobile;

/// Answers the target cursor, follows a mobile with Alt held, or asks for the name.
void OnWorldObjectClick(CDrawable* object);
/// Hands the object to the target cursor, after a question where that could be a crime.
void TargetWorldObject(CDrawable& object);

/// Uses an item; attacks a mobile in war mode, and else opens its paperdoll or mounts it.
void OnWorldObjectDoubleClick(CDrawable* object);
/// Asks first when the mobile is innocent and the player wants to be warned.
void AttackMobile(const CMobile& mobile);
/// Even while the player is mounted, when a double click on the figure would dismount.
void RequestOwnPaperdoll();

/// Picks up an item, which may release it, or pulls a mobile's status window off it.
void BeginDragObject(CDrawable* object);
