// The picture of a corpse: the last frame of its body's fall, with what it wore.
#pragma once

#include "client2d/view/views/figure_view.h"
#include "world/objects/corpse.h"

class CorpseView : public FigureView {
public:
    explicit CorpseView(const CCorpse& corpse) : FigureView(corpse), corpse_(corpse) {}

    void UpdateScreenRect() override;
    void Draw(Surface target, const SceneLook& look) const override;
    bool HitTest(Point point, const SceneLook& look) const override;

private:
    /// Until the mobile has finished falling.
    bool IsWaiting() const { return IsCorpseLinked(corpse_.GetSerial(), 0); }

    const CCorpse& corpse_;
};
