/*
 * Holds the fixed data of spells in two tables and answers questions about a spell id. Costs and
 * texts come from the spell's own row through FindSpell; school, circle, icons and message numbers
 * are computed from the id range and bases that FindSchool finds. The two must agree: an id inside
 * a school's range has a row in kSpells or is the reserved one. An unknown id does not fail, but
 * gets zero costs, a placeholder text or a default that depends on the question. Everything is
 * constant, so calls may come in any order.
 */
#include "world/magic/spell_table.h"

#include <algorithm>

namespace {

struct Spell {
    // The key of the searches, not a position: 101 follows 64 directly.
    int id;
    int mana;
    int requiredSkill;
    std::string_view name;
    // Empty for the spells from 401 to 508, whose rows stop at the name.
    std::string_view words = {};
    // One reagent a line, with no line break after the last. The rows from 201 on leave it empty.
    std::string_view reagents = {};
};

// GetNthSpell hands out ids by position in this list, so moving a row changes the order its
// callers see. The 120 rows ascend by id: position 63 holds 64, position 64 holds 101 and position
// 119 holds 615. Ids must stay unique, because a search stops at the first match.
constexpr Spell kSpells[] = {
    {1, 4, 0, "Clumsy", "Oro Tev", "Marshmoss\nNightshade"},
    {2, 4, 0, "Create Food", "Esh Oro", "Black Pearl\nEmberroot"},
    {3, 4, 0, "Feeblemind", "Dru Hal", "Nightshade"},
    {4, 4, 0, "Heal", "Oro Kel", "Emberroot"},
    {5, 4, 0, "Magic Arrow", "Brin Kel", "Marshmoss\nThornbark"},
    {6, 4, 0, "Night Sight", "Hal Kel", "Marshmoss\nThornbark"},
    {7, 4, 0, "Reactive Armor", "Hal Nim", "Marshmoss"},
    {8, 4, 0, "Weaken", "Oro Vorn", "Marshmoss\nNightshade"},
    {9, 6, 0, "Agility", "Mek Tev", "Moth Wing"},
    {10, 6, 0, "Cunning", "Vorn Esh", "Moth Wing"},
    {11, 6, 0, "Cure", "Esh Brin", "Nightshade"},
    {12, 6, 0, "Harm", "Pell Kel", "Moth Wing\nNightshade"},
    {13, 6, 0, "Magic Trap", "Ith Esh", "Emberroot"},
    {14, 6, 0, "Magic Untrap", "Hal Ith", "Emberroot\nSalt Crystal"},
    {15, 6, 0, "Protection", "Quor Tev", "Moth Wing\nNightshade"},
    {16, 6, 0, "Strength", "Hal Sael", "Nightshade"},
    {17, 9, 0, "Bless", "Ith Sael", "Salt Crystal\nWillow Ash"},
    {18, 9, 0, "Fireball", "Kel Brin", "Black Pearl"},
    {19, 9, 0, "Magic Lock", "Vorn Mek", "Nightshade"},
    {20, 9, 0, "Poison", "Tev Ith", "Salt Crystal"},
    {21, 9, 0, "Telekinesis", "Kel Quor", "Marshmoss\nSalt Crystal"},
    {22, 9, 0, "Teleport", "Ith Hal", "Salt Crystal\nWillow Ash"},
    {23, 9, 0, "Unlock", "Kel Sael", "Nightshade\nThornbark"},
    {24, 9, 0, "Wall of Stone", "Pell Nim", "Marshmoss\nNightshade"},
    {25, 11, 0, "Arch Cure", "Mek Esh", "Black Pearl\nSalt Crystal\nWillow Ash"},
    {26, 11, 0, "Arch Protection", "Tev Hal", "Black Pearl\nEmberroot\nMarshmoss"},
    {27, 11, 0, "Curse", "Brin Quor", "Marshmoss\nWillow Ash"},
    {28, 11, 0, "Fire Field", "Mek Nim", "Black Pearl\nNightshade\nSalt Crystal"},
    {29, 11, 0, "Greater Heal", "Mek Vorn", "Emberroot\nNightshade\nWillow Ash"},
    {30, 11, 0, "Lightning", "Nim Vorn", "Black Pearl\nEmberroot\nThornbark"},
    {31, 11, 0, "Mana Drain", "Mek Brin", "Black Pearl\nSalt Crystal\nThornbark"},
    {32, 11, 0, "Recall", "Tev Brin", "Nightshade\nWillow Ash"},
    {33, 14, 0, "Blade Spirits", "Nim Hal", "Emberroot\nMarshmoss"},
    {34, 14, 0, "Dispel Field", "Hal Dru", "Black Pearl\nMoth Wing"},
    {35, 14, 0, "Incognito", "Nim Quor", "Emberroot\nMarshmoss"},
    {36, 14, 0, "Magic Reflection", "Kel Ith", "Emberroot\nThornbark\nWillow Ash"},
    {37, 14, 0, "Mind Blast", "Brin Ith", "Marshmoss\nNightshade\nWillow Ash"},
    {38, 14, 0, "Paralyze", "Hal Oro", "Black Pearl\nNightshade"},
    {39, 14, 0, "Poison Field", "Tev Vorn", "Marshmoss\nMoth Wing"},
    {40, 14, 0, "Summ. Creature", "Nim Brin", "Moth Wing\nSalt Crystal"},
    {41, 20, 0, "Dispel", "Dru Hal Nim", "Black Pearl\nSalt Crystal\nWillow Ash"},
    {42, 20, 0, "Energy Bolt", "Ith Nim Quor", "Emberroot\nMarshmoss\nNightshade"},
    {43, 20, 0, "Explosion", "Pell Dru Nim", "Marshmoss\nNightshade\nWillow Ash"},
    {44, 20, 0, "Invisibility", "Tev Vorn Oro", "Salt Crystal\nThornbark\nWillow Ash"},
    {45, 20, 0, "Mark", "Pell Vorn Oro", "Nightshade\nSalt Crystal"},
    {46, 20, 0, "Mass Curse", "Vorn Dru Tev", "Black Pearl\nNightshade\nSalt Crystal"},
    {47, 20, 0, "Paralyze Field", "Quor Vorn Dru", "Emberroot\nMoth Wing\nThornbark"},
    {48, 20, 0, "Reveal", "Brin Mek Pell", "Emberroot\nThornbark"},
    {49, 40, 0, "Chain Lightning", "Dru Pell Oro", "Emberroot\nMoth Wing\nWillow Ash"},
    {50, 40, 0, "Energy Field", "Brin Pell Hal", "Black Pearl\nEmberroot\nMoth Wing"},
    {51, 40, 0, "Flame Strike", "Dru Kel Brin", "Black Pearl\nSalt Crystal\nThornbark\nWillow Ash"},
    {52, 40, 0, "Gate Travel", "Dru Brin Ith", "Emberroot\nNightshade\nWillow Ash"},
    {53, 40, 0, "Mana Vampire", "Quor Esh Kel", "Black Pearl\nSalt Crystal\nWillow Ash"},
    {54, 40, 0, "Mass Dispel", "Quor Brin Ith", "Salt Crystal\nThornbark\nWillow Ash"},
    {55, 40, 0, "Meteor Swarm", "Dru Kel Pell", "Salt Crystal\nThornbark\nWillow Ash"},
    {56, 40, 0, "Polymorph", "Pell Tev Quor", "Emberroot\nMarshmoss\nSalt Crystal\nWillow Ash"},
    {57, 50, 0, "Earthquake", "Ith Quor Esh", "Marshmoss\nMoth Wing\nNightshade"},
    {58, 50, 0, "Energy Vortex", "Tev Vorn Quor", "Black Pearl\nSalt Crystal\nWillow Ash"},
    {59, 50, 0, "Resurrection", "Esh Kel Vorn", "Marshmoss\nSalt Crystal\nWillow Ash"},
    {60, 50, 0, "Air Elemental", "Nim Brin Oro", "Nightshade\nThornbark\nWillow Ash"},
    {61, 50, 0, "Summon Daemon", "Quor Hal Dru", "Black Pearl\nEmberroot\nMoth Wing\nNightshade"},
    {62, 50, 0, "Earth Elemental", "Pell Dru Ith", "Marshmoss\nNightshade\nThornbark\nWillow Ash"},
    {63, 50, 0, "Fire Elemental", "Vorn Oro Ith", "Black Pearl\nMoth Wing\nNightshade\nThornbark"},
    {64, 50, 0, "Water Elemental", "Tev Nim Ith", "Marshmoss\nNightshade\nThornbark"},
    {101, 23, 40, "Animate Dead", "Oro Morn", "Daemon Blood\nGrave Dust"},
    {102, 13, 20, "Blood Oath", "Vorn Morn", "Daemon Blood\nTomb Lichen"},
    {103, 11, 20, "Corpse Skin", "Quor Morn", "Bone Meal\nRaven Quill"},
    {104, 7, 0, "Curse Weapon", "Brin Morn", "Daemon Blood\nTomb Lichen"},
    {105, 11, 20, "Evil Omen", "Vorn Ghul", "Bone Meal\nDaemon Blood"},
    {106, 11, 40, "Horrific Beast", "Ith Ghul", "Daemon Blood\nTomb Lichen"},
    {107, 23, 70, "Lich Form", "Pell Ghul", "Grave Dust\nTomb Lichen"},
    {108, 17, 30, "Mind Rot", "Pell Skar", "Raven Quill\nTomb Lichen"},
    {109, 5, 20, "Pain Spike", "Nim Ghul", "Bone Meal\nGrave Dust"},
    {110, 17, 50, "Poison Strike", "Kel Ghul", "Grave Dust\nRaven Quill"},
    {111, 29, 65, "Strangle", "Kel Skar", "Bone Meal\nRaven Quill"},
    {112, 17, 30, "Summon Familiar", "Kel Morn", "Grave Dust\nRaven Quill"},
    {113, 23, 99, "Vampiric Embrace", "Esh Ghul", "Bone Meal\nDaemon Blood"},
    {114, 41, 80, "Vengeful Spirit", "Tev Ghul", "Bone Meal\nGrave Dust"},
    {115, 23, 60, "Wither", "Mek Ghul", "Daemon Blood\nGrave Dust"},
    {116, 17, 20, "Wraith Form", "Tev Skar", "Grave Dust\nTomb Lichen"},
    {117, 40, 80, "Exorcism", "Dru Ghul", "Raven Quill\nTomb Lichen"},
    {201, 10, 5, "Cleanse by Fire", "Lavor Ignale"},
    {202, 10, 0, "Close Wounds", "Serrin Belith"},
    {203, 10, 15, "Consecrate Weapon", "Aurel Ignale"},
    {204, 10, 35, "Dispel Evil", "Aurel Ostare"},
    {205, 15, 25, "Divine Fury", "Tuvan Ignale"},
    {206, 20, 45, "Enemy of One", "Tuvan Belith"},
    {207, 10, 55, "Holy Light", "Lavor Corvane"},
    {208, 20, 65, "Noble Sacrifice", "Aurel Belith"},
    {209, 20, 5, "Remove Curse", "Aurel Corvane"},
    {210, 10, 15, "Sacred Journey", "Tuvan Corvane"},
    {401, 0, 25, "Honorable Execution"},
    {402, 10, 25, "Confidence"},
    {403, 10, 60, "Evasion"},
    {404, 5, 40, "Counter Attack"},
    {405, 5, 50, "Lightning Strike"},
    {406, 10, 70, "Momentum Strike"},
    {501, 20, 60, "Focus Attack"},
    {502, 30, 85, "Death Strike"},
    {503, 10, 0, "Animal Form"},
    {504, 25, 80, "Ki Attack"},
    {505, 20, 30, "Surprise Attack"},
    {506, 30, 20, "Backstab"},
    {507, 15, 50, "Shadowjump"},
    {508, 10, 40, "Mirror Image"},
    {601, 24, 0, "Arcane Circle", "Thessalin"},
    {602, 24, 0, "Gift of Renewal", "Faenithil"},
    {603, 32, 10, "Immolating Weapon", "Seralin"},
    {604, 24, 0, "Attunement", "Ilvithil"},
    {605, 32, 10, "Thunderstorm", "Thessorae"},
    {606, 24, 0, "Nature's Fury", "Faenawen"},
    {607, 10, 38, "Summon Fey", "Thessithil"},
    {608, 10, 38, "Summon Fiend", "Serawen"},
    {609, 34, 24, "Reaper Form", "Thessawen"},
    {610, 50, 66, "Wildfire", "Ilvawen"},
    {611, 40, 52, "Essence of Wind", "Serorae"},
    {612, 40, 52, "Dryad Allure", "Serithil"},
    {613, 32, 24, "Ethereal Voyage", "Liorithil"},
    {614, 50, 80, "Word of Death", "Faenorae"},
    {615, 70, 38, "Gift of Life", "Ilvalin"},
};

// Returned as name, words and reagents of an unknown id, which sets it apart from a known spell
// whose words or reagents are empty.
constexpr std::string_view kBadSpell = "Bad Spell";
// With these zeros an unknown id looks free of cost. The mana cost alone does not reveal it, since
// spell 401 also has 0.
constexpr Spell kUnknownSpell = {0, 0, 0, kBadSpell, kBadSpell, kBadSpell};
/// The last school has room for one more spell, whose costs are settled though it has no texts.
constexpr Spell kReservedSpell = {616, 50, 24, kBadSpell, kBadSpell, kBadSpell};

/// The last four are added to a spell's id.
struct School {
    SpellbookType type;
    // Both ends belong to the school, and the ranges do not overlap, so an id has one school at
    // most.
    int firstId;
    // For Nature this is 616, the reserved spell, so that id gets a school, circle and icons
    // although kSpells has no row for it.
    int lastId;
    // A divisor in GetSpellCircle, so it must not be 0.
    int spellsPerCircle;
    // Differs from iconBase for Sword and Shadow, by 32 in both; the other schools have the same
    // base twice.
    int bookIconBase;
    int iconBase;
    // The whole id is added, not its place in the school: 1060408 + 101 gives 1060509 for the
    // first Death spell.
    MessageId nameBase;
    MessageId descriptionBase;
};

constexpr MessageId kCommonDescriptionBase = 1061289;
constexpr School kSchools[] = {
    {SpellbookType::Arcane, 1, 64, 8, 2239, 2239, 3002010, kCommonDescriptionBase},
    {SpellbookType::Death, 101, 117, 8, 20379, 20379, 1060408, kCommonDescriptionBase},
    {SpellbookType::Holy, 201, 210, 5, 20535, 20535, 1060384, kCommonDescriptionBase},
    {SpellbookType::Sword, 401, 406, 3, 21103, 21135, 1060194, 1062862},
    {SpellbookType::Shadow, 501, 508, 4, 20747, 20779, 1060109, 1062778},
    {SpellbookType::Nature, 601, 616, 8, 22399, 22399, 1070425, 1071441},
};

const Spell& FindSpell(int id)
{
    const auto* found = std::ranges::find(kSpells, id, &Spell::id);
    if (found != std::end(kSpells))
        return *found;
    // Reached by 616 and by unknown ids. There is a row to return in either case, so callers need
    // no null test.
    return id == kReservedSpell.id ? kReservedSpell : kUnknownSpell;
}

const School* FindSchool(int id)
{
    for (const School& school : kSchools) {
        if (id >= school.firstId && id <= school.lastId)
            return &school;
    }
    // Ids in the gaps, such as 65 to 100 and 211 to 400, end here.
    return nullptr;
}

} // namespace

int GetSpellsPerSection(SpellbookType type)
{
    if (type == SpellbookType::Arcane)
        return 8;
    // A different number from spellsPerCircle: Death has 4 here and 8 there. None also gets 2.
    return type == SpellbookType::Death ? 4 : 2;
}

std::string_view GetSpellName(int id)
{
    return FindSpell(id).name;
}

std::string_view GetSpellReagents(int id)
{
    return FindSpell(id).reagents;
}

std::string_view GetSpellWords(int id)
{
    return FindSpell(id).words;
}

int GetSpellCount()
{
    // The reserved spell is left out, so walking the positions below this count does not yield
    // 616.
    return static_cast<int>(std::size(kSpells));
}

int GetNthSpell(int n)
{
    // Positions count from 0, and -1 marks one outside the list.
    return n >= 0 && n < GetSpellCount() ? kSpells[n].id : -1;
}

SpellbookType GetSpellSchool(int id)
{
    const School* school = FindSchool(id);
    return school ? school->type : SpellbookType::None;
}

int GetSpellCircle(int id)
{
    const School* school = FindSchool(id);
    // Whole division groups the ids from the school's first one: 8 gives 7 / 8 + 1 = 1, 9 gives 8
    // / 8 + 1 = 2, and 206 gives 5 / 5 + 1 = 2. Without a school the circle is 1, not 0.
    return school ? (id - school->firstId) / school->spellsPerCircle + 1 : 1;
}

int GetSpellManaCost(int id)
{
    return FindSpell(id).mana;
}

int GetSpellTithingCost(int id)
{
    constexpr int kNobleSacrifice = 208;
    constexpr int kSacredJourney = 210;
    // This cost exists for Holy alone, so other schools and unknown ids give 0.
    if (GetSpellSchool(id) != SpellbookType::Holy)
        return 0;
    if (id == kNobleSacrifice)
        return 30;
    return id == kSacredJourney ? 15 : 10;
}

int GetSpellRequiredSkill(int id)
{
    return FindSpell(id).requiredSkill;
}

GumpArtId GetSpellBookIconId(int id)
{
    const School* school = FindSchool(id);
    // Spell 401 gives 21103 + 401 = 21504. An id outside all schools gives 0.
    return school ? school->bookIconBase + id : 0;
}

GumpArtId GetSpellIconId(int id)
{
    const School* school = FindSchool(id);
    // Spell 401 gives 21135 + 401 = 21536 here, 32 above its book icon, while spell 1 gives 2240
    // in both.
    return school ? school->iconBase + id : 0;
}

MessageId GetSpellNameClilocId(int id)
{
    const School* school = FindSchool(id);
    // Spell 1 gives 3002011; an id without a school gives 0, which callers can test.
    return school ? school->nameBase + id : 0;
}

MessageId GetSpellDescClilocId(int id)
{
    const School* school = FindSchool(id);
    // Unlike the name, an id without a school still gets a number: 300 gives 1061289 + 300 =
    // 1061589. A result here therefore does not show that the id is known.
    return (school ? school->descriptionBase : kCommonDescriptionBase) + id;
}
