// The numbers that rise from a hurt mobile's head for a second and a half, fading in the second half. Each is a text
// of its own at the top of the interface; the numbers of one mobile keep out of each other's way.
#pragma once

#include "client3d/ui/text_elements.h"
#include "world/status/damage.h"

class CDamageNumber : public CSimpleText {
public:
    static constexpr int kId = 30027;
    static constexpr int kWidth = 40;
    static constexpr int kHeight = 18;

    /// Attached and placed at once.
    CDamageNumber(Serial mobile, int amount, HueId hue);
    ~CDamageNumber() override;

    void Animate() override;
    /// Whole for the first half of its life, then fading out.
    void ApplyFade() override { quad.opacity = motion.Opacity(); }
    /// Takes the mobile's place on the screen now, when the mobile is known.
    void Reanchor();

    Serial serial = 0;
    Point anchor;
    DamageMotion motion;
};

/// The live numbers, oldest first.
const std::vector<CDamageNumber*>& GetDamageNumbers();
/// A mobile has moved: its numbers follow it. 0 moves every number.
void ReanchorDamageNumbers(Serial mobile);
