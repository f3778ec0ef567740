/*
 * Builds the corpse's figure afresh for each measuring, drawing and hit test. While the corpse
 * waits it is still measured, but draws nothing and cannot be hit.
 */
#include "client2d/view/views/corpse_view.h"

#include "client2d/view/frame/scene_look.h"
#include "client2d/view/views/mobile_figure.h"

void CorpseView::UpdateScreenRect()
{
    const Figure figure = BuildCorpseFigure(corpse_, {});
    SetShape(figure, figure.GetBounds(), figure.ground.anchor.y, Slicing::BelowFeet);
}

void CorpseView::Draw(Surface target, const SceneLook& look) const
{
    if (!IsWaiting())
        BuildCorpseFigure(corpse_, look).Draw(target);
}

bool CorpseView::HitTest(Point point, const SceneLook& look) const
{
    return !IsWaiting() && BuildCorpseFigure(corpse_, look).HitTest(point);
}
