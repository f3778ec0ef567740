#include "client2d/windows/game/hud/radar_gump.h"

#include <cmath>

#include "client2d/ui/gump_registry.h"
#include "client2d/windows/window_kinds.h"

namespace {

constexpr int kRim = 7;

} // namespace

// The diamond covers the disc when it reaches a little over 0.707 of the disc's width each way.
CRadarGump::CRadarGump(Point at, GumpArtId art) : CWindowGump(at, art), map_(Width() * 3 / 4)
{
    keptOnDeath = true;
}

void CRadarGump::Update()
{
    CWindowGump::Update();
    if (map_.IsOutdated())
        Redraw();
}

void CRadarGump::Paint(Surface canvas)
{
    CWindowGump::Paint(canvas);
    const Point centre = LocalRect().Center();
    const PixelBuffer map(GetSize());
    map_.Render(map.View(), centre);

    const int radius = Width() / 2 - kRim;
    for (int y = -radius; y < radius; ++y) {
        const auto half = static_cast<int>(std::lround(std::sqrt(radius * radius - (y + 0.5) * (y + 0.5))));
        canvas.Clipped(Rect{-half, y, half, y + 1}.Moved(centre)).Copy({}, map.View());
    }
}

void CRadarGump::OnDoubleClick(Point)
{
    OpenGumpByArt(0, Art());
}

std::optional<DesktopRecord> CRadarGump::SaveToDesktop() const
{
    DesktopRecord record = DescribePlace(DesktopKind::Radar, *this);
    // The file says "large" of art 5010, whichever of the two the installation draws larger.
    record.large = Art() == kSmallRadarGumpArt;
    return record;
}
