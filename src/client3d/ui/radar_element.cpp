/*
 * Keeps a square buffer that a RadarSource paints about its centre. Refresh repaints it, and so
 * does Draw when the source reports itself outdated. Both drawing and hit testing are limited to
 * visibleSquare.
 */
#include "client3d/ui/radar_element.h"

CRadarElement::CRadarElement(int elementId, int centreX, int centreY, int radius, int halfWidth, int halfHeight,
                             std::unique_ptr<RadarSource> source)
    : picture_(std::move(source)), radius_(std::max(radius, 1))
{
    description = "element: radar gump";
    id = elementId;
    x = centreX - radius_;
    y = centreY - radius_;
    width = initialWidth = 2 * radius_;
    height = 2 * radius_;
    // Relative to the element's own corner: with radius 50 and halfWidth 30, columns 20 to 80 of
    // the 100 show.
    visibleSquare = {radius_ - halfWidth, radius_ - halfHeight, radius_ + halfWidth, radius_ + halfHeight};
    CreateBuffer();
    Render();
    RegisterReference();
}

CRadarElement::~CRadarElement() = default;

void CRadarElement::Render()
{
    buffer_.Clear();
    picture_->Render(Pixels(), {radius_, radius_});
    drawn = false;
    Invalidate();
}

void CRadarElement::Refresh()
{
    Render();
}

void CRadarElement::Draw(const std::optional<Rect>& clip)
{
    if (picture_->IsOutdated())
        Render();
    // The clip is in screen coordinates, so the square is moved there before the two are
    // intersected.
    const Rect shown = visibleSquare.Moved(ScreenPosition());
    CDecorationBase::Draw(clip ? clip->Intersect(shown) : shown);
}

bool CRadarElement::HitTest(int px, int py, bool force)
{
    return visibleSquare.Contains({px, py}) && CDecorationBase::HitTest(px, py, force);
}

bool CRadarElement::AcceptsEvent(ElementEvent event) const
{
    return event == ElementEvent::kReferenceToo || event == ElementEvent::kLeftDoubleClick ||
           CDecorationBase::AcceptsEvent(event);
}
