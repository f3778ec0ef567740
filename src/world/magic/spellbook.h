// Spellbooks, what the server says about single spells, and casting.
#pragma once

#include <map>

#include "base/byte_reader.h"
#include "base/singleton.h"
#include "base/text.h"
#include "world/magic/spell_table.h"
#include "world/objects/container.h"

/// An older server sends a book's spells as content items, whose amounts are the spell ids.
class CSpellbook : public CContainer {
public:
    using CContainer::CContainer;

    SpellbookType GetType() const { return GetSpellbookType(graphic); }
    int GetSpellCount() const;
    /// -1 beyond the end.
    int GetSpellAt(int index) const;
    /// Bit n of the mask, counted from the low bit of its first byte, stands for spell `firstId` + n.
    void SetSpells(int firstId, ByteSpan mask);

    bool IsSpellbook() const override { return true; }

private:
    std::vector<int> spells_;
};

/// Null for null and for an object that is no spellbook.
CSpellbook* AsSpellbook(CDrawable* object);

struct SpellState : Singleton<SpellState> {
    std::map<int, std::uint8_t> states;
    int lastSpell = 0; ///< 0 before the first cast.
};

/// The book is 0 for none.
void CastSpell(int id, Serial book = 0, bool remember = true);
void OpenSpellbookOfType(SpellbookType type);
int GetSpellState(int id);
/// The spell's name in the player's language; "Bad Spell" for an id of no school.
CUnicodeString GetSpellDisplayName(int id);

void ApplySpellbookContent(Serial book, int firstId, ByteSpan mask);
void ApplySpellState(int id, std::uint8_t state);
