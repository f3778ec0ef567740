// Everything that follows from a spell's id: its texts, school, circle, costs, art and messages.
#pragma once

#include <string_view>

#include "base/ids.h"
#include "world/objects/spellbook_graphics.h"

int GetSpellsPerSection(SpellbookType type);

// These three give "Bad Spell" for an id that the table lacks.
std::string_view GetSpellName(int id);
/// One to a line.
std::string_view GetSpellReagents(int id);
std::string_view GetSpellWords(int id);

int GetSpellCount();
/// The id at that place in id order, or -1.
int GetNthSpell(int n);

SpellbookType GetSpellSchool(int id);
int GetSpellCircle(int id);
int GetSpellManaCost(int id);
int GetSpellTithingCost(int id);
int GetSpellRequiredSkill(int id);

// These three give 0 for an id of no school.
GumpArtId GetSpellBookIconId(int id);
GumpArtId GetSpellIconId(int id);
MessageId GetSpellNameClilocId(int id);
MessageId GetSpellDescClilocId(int id);
