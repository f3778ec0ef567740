// Spellbooks, the book of weapon abilities, and the icons of spells, abilities and buffs.
#include "sample_data/gumps/kit.h"

namespace {

constexpr Size kBook{400, 276};
constexpr Size kIcon{44, 44};

constexpr const char* kSigils[] = {"♟", "❦", "☁", "✚", "➹", "☾", "♜", "☂", "➤", "♞", "⚕", "☠", "⚠", "✂", "❖", "♛", "☀",
                                   "☄", "⚓", "☣", "☝", "✈", "⚷", "▦", "❂", "✠", "♆", "♨", "❤", "⚡", "☯", "⚑", "✺"};
constexpr const char* kWeaponSigils[] = {"⚔", "☠", "✹", "✖", "☝", "♞", "⚒", "☣", "✠", "➹", "⚡", "☾", "❂"};
constexpr Rgba kTints[] = {kSapphire,     kEmerald,      Rgb(0xC8702C), Rgb(0x7848B0),
                           Rgb(0x2C9098), Rgb(0xA08828), Rgb(0xA84880), Rgb(0x586078)};

/// A run of `perTint` icons shares a colour, and no two within a run share a sign.
Paintings PaintIcons(int count, std::span<const char* const> sigils, int perTint, int firstTint = 0, Size size = kIcon)
{
    Paintings icons;
    for (int i = 0; i < count; ++i)
        icons.push_back(
            PaintIcon(size, sigils[i % sigils.size()], kTints[(firstTint + i / perTint) % std::size(kTints)]));
    return icons;
}

/// Open, then closed.
Paintings PaintCovers(Rgba cover, std::string_view sigil)
{
    return {PaintBook(kBook, cover), PaintIcon({38, 48}, sigil, cover)};
}

void AddMagicGumps(SampleData& data)
{
    data.AddGumps({
        {11010, PaintCovers(kLeather, "⚔")},
        {41102, PaintCovers(Rgb(0x5840A8), "★")},
        {41104, PaintCovers(Rgb(0x383840), "☠")},
        {41106, PaintCovers(Rgb(0xB89838), "✠")},
        {41110, PaintCovers(Rgb(0x983030), "☀")},
        {41112, PaintCovers(Rgb(0x283858), "☾")},
        {41114, PaintCovers(Rgb(0x38804C), "❦")},
        {41060, PaintArrows({20, 18}, Pointing::Left)},
        {41063, PaintArrows({20, 18}, Pointing::Right)},
        {41066, PaintButtons({52, 18}, "Index", kLeather)},
        {41070, PaintButtons({58, 22}, "Cast")},
        {41073, PaintButtons({120, 22}, "Fighting style", kLeather)},

        // The spells of the six schools. Two of them have a second set for the desktop.
        {2240, PaintIcons(64, kSigils, 8)},
        {20480, PaintIcons(17, kSigils, 17, 7)},
        {20736, PaintIcons(10, kSigils, 10, 5)},
        {21504, PaintIcons(6, kWeaponSigils, 6, 2)},
        {21536, PaintIcons(6, kWeaponSigils, 6, 2)},
        {21248, PaintIcons(8, kWeaponSigils, 8, 3)},
        {21280, PaintIcons(8, kWeaponSigils, 8, 3)},
        {23000, PaintIcons(16, kSigils, 16, 1)},

        {20992, PaintIcons(29, kWeaponSigils, 13, 7)},
        // The 3D program's skill icon, with the skill's name under it.
        {40110, PaintIcon(kIcon, "⚒", Rgb(0x8C6A3C))},
        {40111, PaintIcon(kIcon, "⌨", Rgb(0x4C6C8C))},
        {30001, PaintIcons(48, kSigils, 1, 0, {30, 30})},
    });
}

const SampleContent kContent(AddMagicGumps);

} // namespace
