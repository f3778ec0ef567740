// A number that rises from a mobile's head and fades.
#pragma once

#include "client2d/ui/gump.h"
#include "client2d/ui/gump_font.h"
#include "world/status/damage.h"

/// Has no `owner`, so that it outlives a mobile that died of the blow.
class CDamageNumbersGump : public CGump {
public:
    CDamageNumbersGump(Serial mobile, int amount, HueId hue);

    void Update() override;
    void OnViewScrolled() override { RepositionDamageNumbers(); }

protected:
    void Paint(Surface canvas) override;
    void Draw(Surface target) override;

private:
    static const DamageMotion* FindLastMotion(Serial mobile);
    void RepositionDamageNumbers();

    Serial mobile_;
    std::u16string text_;
    GumpFont font_;
    DamageMotion motion_;
    Point head_; ///< In world pixels, where it was last seen.
};
