// chardata.mul: the speech and emote hues of each character slot.
#pragma once

constexpr const char* kCharacterDataFileName = "chardata.mul";

/// Fills the slots' hues in `Settings` and makes those of slot `defaultChar` the ones in use.
void LoadCharacterData();
void SaveCharacterData();

/// Makes the slot the current one, with its hues.
void SelectCharacterSlot(int slot);
