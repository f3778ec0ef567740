// A character's looks while the player chooses them, and the styles on offer.
#pragma once

#include <span>
#include <string_view>

#include "base/ids.h"

/// Of hair or of a beard. The first style of every table is none at all.
struct HairStyle {
    enum class Wearers { All, Men, Women, MenAtCreation };

    std::string_view name;
    GraphicId item;
    GumpArtId maleArt;
    GumpArtId femaleArt;
    Wearers wearers = Wearers::All;
};

struct Looks {
    std::span<const HairStyle> HairStyles() const;
    static std::span<const HairStyle> BeardStyles();
    const HairStyle& Hair() const { return HairStyles()[hairIndex]; }
    const HairStyle& Beard() const { return BeardStyles()[beardIndex]; }

    bool MayWear(const HairStyle& style) const;
    bool MayHaveBeard() const { return !female && !elf; }
    /// After a change of gender or race: replaces hair that no longer suits.
    void CorrectHair();

    bool female = false;
    bool elf = false;
    bool changingRace = false; ///< Not a new character.
    int hairIndex = 1;
    int beardIndex = 0;
    // As the server is told them, counted from 1.
    HueId skinHue = 0;
    HueId hairHue = 0;
    HueId beardHue = 0;
    HueId shirtHue = 0;
    HueId pantsHue = 0;
};
