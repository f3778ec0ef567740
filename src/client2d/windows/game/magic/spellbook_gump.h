// The spells in a spellbook of any school: an index by circle, and a page for each spell.
#pragma once

#include "client2d/windows/game/magic/reference_book.h"
#include "world/magic/spell_table.h"

class CSpellbook;

class CSpellbookGump : public CReferenceBookGump {
public:
    explicit CSpellbookGump(const CSpellbook& book);

    /// They are read before the next frame.
    void OnSpellsChanged() { spellsChanged_ = true; }

    void Update() override;

protected:
    int PageCount() const override;
    void WritePage(int number, CGump& sheet) override;

private:
    int IndexPageCount() const { return GetSpellsPerSection(type_); }
    void ReadSpells();
    void WriteIndex(int circle, CGump& sheet);
    void WriteSpell(int spell, CGump& sheet);

    SpellbookType type_;
    std::vector<int> spells_;
    bool spellsChanged_ = true;
    // As the pages have them.
    int lastSpell_ = 0;
    int tithingPoints_ = 0;
};

/// Raises the book's window, or opens it at its saved place. Nothing happens for an item that is no spellbook.
void OpenSpellbookGump(Serial book);
