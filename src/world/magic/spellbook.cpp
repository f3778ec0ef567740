/*
 * Reads the spells of a book, sends the requests to cast a spell or open a book, and stores what
 * the server reports. While property lists are in use, a book's spells come from `spells_`, which
 * an incoming mask fills; otherwise they come from its contents. The last spell cast and the
 * states of single spells live in `SpellState`, apart from the books.
 */
#include "world/magic/spellbook.h"

#include "base/text.h"
#include "data/cliloc.h"
#include "net/packet_buffer.h"
#include "net/requests/text_requests.h"
#include "net/requests/world_requests.h"
#include "seam/object_windows_ui.h"
#include "world/objects/property_lists_in_use.h"
#include "world/objects/targeting_hooks.h"
#include "world/objects/world_objects.h"

int CSpellbook::GetSpellCount() const
{
    return ArePropertyListsInUse() ? static_cast<int>(spells_.size()) : CountContents();
}

int CSpellbook::GetSpellAt(int index) const
{
    if (index < 0 || index >= GetSpellCount())
        return -1;
    // The bound above comes from the same source as the element read here, so both must keep to
    // the same test.
    return ArePropertyListsInUse() ? spells_[index] : GetContents()[index]->amount;
}

void CSpellbook::SetSpells(int firstId, ByteSpan mask)
{
    spells_.clear();
    for (std::size_t bit = 0; bit < mask.size() * 8; ++bit) {
        // With `firstId` 1, bit 2 of the second byte is bit 10 and adds spell 11.
        if (mask[bit / 8] & (1 << bit % 8))
            spells_.push_back(firstId + static_cast<int>(bit));
    }
}

CSpellbook* AsSpellbook(CDrawable* object)
{
    CItem* item = AsItem(object);
    return item && item->IsSpellbook() ? static_cast<CSpellbook*>(item) : nullptr;
}

void CastSpell(int id, Serial book, bool remember)
{
    if (remember)
        SpellState::Get().lastSpell = id;

    if (ArePropertyListsInUse()) {
        SendPacket(BuildCastSpellPacket(id, book));
        TargetingHooks::Get().aimNextCursor();
    } else if (book != 0) {
        SendPacket(BuildTextCommandPacket(TextCommand::CastByName, Format("%d %d", id, static_cast<int>(book))));
    } else {
        SendPacket(BuildTextCommandPacket(TextCommand::CastByNumber, Format("%d", id)));
    }
}

void OpenSpellbookOfType(SpellbookType type)
{
    // The server counts the books without the gap at 4.
    constexpr SpellbookType kBooks[] = {SpellbookType::Arcane, SpellbookType::Death,  SpellbookType::Holy,
                                        SpellbookType::Sword,  SpellbookType::Shadow, SpellbookType::Nature};
    const auto* found = std::ranges::find(kBooks, type);
    // A type outside the list sends nothing; Holy, at index 2, goes out as 3.
    if (found != std::end(kBooks))
        SendPacket(BuildTextCommandPacket(TextCommand::OpenSpellbook, std::to_string(found - kBooks + 1)));
}

int GetSpellState(int id)
{
    // Indexing the map adds an entry of 0 for an id without one, so an unreported spell reads as
    // 0.
    return SpellState::Get().states[id];
}

CUnicodeString GetSpellDisplayName(int id)
{
    const MessageId name = GetSpellNameClilocId(id);
    return name != 0 ? GetClilocString(name) : CUnicodeString(u"Bad Spell");
}

void ApplySpellbookContent(Serial book, int firstId, ByteSpan mask)
{
    if (CSpellbook* spellbook = AsSpellbook(FindObjectBySerial(book))) {
        spellbook->SetSpells(firstId, mask);
        ObjectWindowsUi::Get().OnSpellbookChanged();
    }
}

void ApplySpellState(int id, std::uint8_t state)
{
    SpellState::Get().states[id] = state;
}
