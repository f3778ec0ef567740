/*
 * Holds the styles on offer and decides who may wear them. A style is chosen by its row, and both
 * races share `hairIndex`, so a change of race keeps the number but shows another style. `Hair`
 * does not check the index; a row of one race fits the other because both hair tables have eleven
 * rows.
 */
#include "session/creation/looks.h"

namespace {

using Wearers = HairStyle::Wearers;

constexpr HairStyle kHumanHair[] = {
    {"NONE", 0, 0, 0},
    {"Short", 8251, 1875, 1847},
    {"Long", 8252, 1876, 1842},
    {"Pony Tail", 8253, 1879, 1845},
    {"Mohawk", 8260, 1877, 1843},
    {"Pageboy", 8261, 1871, 1844},
    {"Topknot", 8266, 1874, 1840},
    {"Curly", 8263, 1873, 1839},
    {"Receding", 8264, 1880, 1846, Wearers::MenAtCreation},
    {"2 Tails", 8265, 1870, 1836},
    {"Buns", 8262, 0, 1841, Wearers::Women},
};

constexpr HairStyle kElfHair[] = {
    {"NONE", 0, 0, 0},
    {"Mid Long", 12223, 1784, 1774, Wearers::Men},
    {"Long Feather", 12224, 1785, 1775},
    {"Short", 12225, 1786, 1776},
    {"Mullet", 12226, 1787, 1777},
    {"Flower", 12236, 1788, 1778, Wearers::Women},
    {"Long", 12237, 1789, 1779, Wearers::Men},
    {"Topknot", 12238, 1790, 1780},
    {"Long Braid", 12239, 1791, 1781},
    {"Buns", 12240, 1792, 1782, Wearers::Women},
    {"Spiked", 12241, 1793, 1783},
};

constexpr HairStyle kBeards[] = {
    {"NONE", 0, 0, 0},
    {"Goatee", 8256, 1881, 0},
    {"Long beard", 8254, 1883, 0},
    {"Short beard", 8255, 1885, 0},
    {"Moustache", 8257, 1884, 0},
    {"Short beard/moustache", 8267, 1886, 0},
    {"Long beard/moustache", 8268, 1882, 0},
    {"Vandyke", 8269, 1887, 0},
};

// The short style of each race, which suits everybody.
constexpr int kShortHumanHair = 1;
// A row of `kElfHair`, so it must change when rows are added or moved above it.
constexpr int kShortElfHair = 3;

} // namespace

std::span<const HairStyle> Looks::HairStyles() const
{
    return elf ? std::span<const HairStyle>(kElfHair) : kHumanHair;
}

std::span<const HairStyle> Looks::BeardStyles()
{
    return kBeards;
}

bool Looks::MayWear(const HairStyle& style) const
{
    if (style.wearers == Wearers::All || (style.wearers == Wearers::MenAtCreation && changingRace))
        return true;
    // Left here are the styles of one gender and, for a new character, `MenAtCreation`, which
    // counts as men's: "Receding" is refused to a new woman but allowed when she changes race.
    return female == (style.wearers == Wearers::Women);
}

void Looks::CorrectHair()
{
    if (!MayWear(Hair()))
        hairIndex = elf ? kShortElfHair : kShortHumanHair;
}
