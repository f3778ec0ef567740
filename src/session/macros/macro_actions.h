// The operations behind the macro actions that other code shares.
#pragma once

#include "seam/macro_ui.h"
#include "world/magic/spell_table.h"

/// Asks the server for what fills the window, or has the interface open it.
void OpenWindowByIndex(MacroWindow window);
/// `None` for a window that is no spellbook.
SpellbookType GetSpellbookOfWindow(MacroWindow window);

/// Clicks every other mobile and every corpse on the screen, so that the server sends their names.
void RequestAllNames();

constexpr int kLeftHand = 1;
constexpr int kRightHand = 2;
/// Puts what the hand holds into the backpack, or takes that up again.
void ArmOrDisarm(int hand);

/// Uses the skill, and remembers it for LastSkill.
void UseSkill(int skill);

void ShowMacroMessage(std::string_view text);
void ShowLocalizedSystemMessage(MessageId message);
