/*
 * Shows the map in a window that switches between two layouts by dropping its children and
 * building the other layout in its place. The flag small_ tells which one is up, and the double
 * click, Minimize and Restore all go through ToggleSize, which keeps it true. The "radar" keyword
 * supplies the map element, whose source passes drawing and the question of staleness on to a
 * RadarPicture.
 */
#include "client3d/windows/game/hud/radar_gump.h"

#include <algorithm>

#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/ui/radar_element.h"
#include "client3d/ui/small_widgets.h"
#include "world/map/radar_picture.h"

namespace {

/// The map around the player; it is out of date when the player walked, or the light, the facet or the season
/// changed.
class WorldRadarSource : public RadarSource {
public:
    explicit WorldRadarSource(int side) : picture_(side) {}
    void Render(Surface target, Point centre) override { picture_.Render(target, centre); }
    bool IsOutdated() const override { return picture_.IsOutdated(); }

private:
    RadarPicture picture_;
};

/// The keyword "radar": id, then the centre, the radius and the two half sizes as expressions.
void RadarKeyword(BuildContext& context, DefScanner& arguments)
{
    const int elementId = arguments.Int();
    // Separate declarators are evaluated from left to right, so the tokens are read in the order
    // of the definition; as arguments of one call they would have no fixed order.
    const CUnicodeString cx = arguments.Token(), cy = arguments.Token(), radius = arguments.Token(),
                         halfWidth = arguments.Token(), halfHeight = arguments.Token();
    // Used twice: as it is for the element, and raised to at least 1 for the picture, so a radius
    // of 0 still gives a picture with a side.
    const int side = context.Expr(radius);
    context.Attach(std::make_unique<CRadarElement>(elementId, context.Expr(cx), context.Expr(cy), side,
                                                   context.Expr(halfWidth), context.Expr(halfHeight),
                                                   std::make_unique<WorldRadarSource>(std::max(side, 1))));
}

} // namespace

void RegisterRadarKeyword(InterfaceRegistry& registry)
{
    registry.AddKeyword(u"radar", RadarKeyword);
}

CInterfaceRadarGump::CInterfaceRadarGump()
{
    description = "interface gump : radar";
    BuildFromInterfaceDef(this, kSmallLayout, 0, 0);
    RestoreGumpDesktopState3D(*this);
}

void CInterfaceRadarGump::ToggleSize()
{
    // The old picture and children have to go first, or the new layout would be added to them.
    ClearBuffer();
    for (CElement* child : Children())
        CloseElement(child);
    // Here small_ still names the layout being left, so the other one is chosen; it is turned over
    // only after the build.
    BuildFromInterfaceDef(this, small_ ? kLargeLayout : kSmallLayout, 0, BuildFlag::kKeepX | BuildFlag::kKeepY);
    small_ = !small_;
}

void CInterfaceRadarGump::OnLeftDoubleClick(int /*px*/, int /*py*/)
{
    ToggleSize();
}

void CInterfaceRadarGump::Minimize()
{
    // Calling this on the small layout does nothing, so repeated calls do not flip the window
    // back. Restore is its mirror.
    if (!small_)
        ToggleSize();
}

void CInterfaceRadarGump::Restore()
{
    if (small_)
        ToggleSize();
}

bool CInterfaceRadarGump::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    if (message.kind == CElementValue::kSubmitted && sender != nullptr && sender->id == ElementId::kResizeGrip) {
        // Resizing starts only if the window has a least width or height. The grip's message
        // counts as handled either way and does not reach the base class.
        if (props.minWidth != 0 || props.minHeight != 0) {
            auto* resizer = CElement::Adopt(nullptr, std::make_unique<CResizerSquare>(this));
            BeginElementDrag(resizer);
        }
        return true;
    }
    return CInterfaceGump::Notify(sender, message, from);
}

bool CInterfaceRadarGump::AcceptsEvent(ElementEvent event) const
{
    const bool locked = (props.flags & (GumpProperties::kLocked | GumpProperties::kFixed)) != 0;
    // A locked or fixed window cannot be dragged but still takes the double click, so its layout
    // can be switched.
    return event == ElementEvent::kLeftDoubleClick || (event == ElementEvent::kLeftDrag && !locked);
}

std::optional<DesktopRecord> CInterfaceRadarGump::SaveToDesktop() const
{
    DesktopRecord record = DescribePlace3D(DesktopKind::Radar, *this);
    record.large = small_;
    return record;
}

CInterfaceRadarGump* FindRadarGump()
{
    for (CElement* e = Interface().topFront; e != nullptr; e = e->NextSibling())
        if (auto* radar = e->As<CInterfaceRadarGump>(); radar != nullptr && !e->IsClosed())
            return radar;
    return nullptr;
}
