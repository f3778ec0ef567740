/*
 * Shows a title and optional details as timed overhead text attached to an object. Describe builds
 * the settings for the base bark, including how long it lasts; the constructor then adds the
 * second line and sizes the box, and Paint draws the lines centred with an outline.
 */
#include "client2d/windows/game/hud/equipment_info_gump.h"
#include "client2d/windows/window_kinds.h"

#include "pixels/unicode_font.h"
#include "platform/clock.h"
#include "world/properties/equipment_info.h"

namespace {

constexpr int kOutline = 1;

OverheadText Describe(std::u16string_view title, std::size_t length)
{
    // Five characters would give 1000 ms and are raised to 2000; fifteen give 3000.
    constexpr Ticks kTimePerCharacter = 200;
    constexpr Ticks kShortestTime = 2000;
    const Ticks duration = std::max(static_cast<Ticks>(length) * kTimePerCharacter, kShortestTime);
    return {.text = std::u16string(title),
            .wide = true,
            .hue = EquipmentInfo::kHue,
            .overWindow = true,
            .timing = OverheadText::Timing{GetTimeMs(), duration}};
}

} // namespace

// The longer of the two lines sets the time, not their sum.
CEquipmentInfoGump::CEquipmentInfoGump(CTileObject& object, std::u16string_view title, std::u16string_view details)
    : CUnicodeBarkGump(&object, Describe(title, std::max(title.size(), details.size()))), lines_{Text().text}
{
    kind = WindowKind::EquipmentInfo;
    overheadText = false;
    keptBelowMenuBar = false;
    hitShape = HitShape::Rectangle;
    closesOnRightClick = true;
    // lines_ already holds the title, so empty details leave a box one line high.
    if (!details.empty())
        lines_.emplace_back(details);
    const GumpFont font = GetWideTextFont(EquipmentInfo::kHue);
    const int height = static_cast<int>(lines_.size()) * font.LineHeight();
    SetSize(Rect{0, 0, std::max(font.Width(title), font.Width(details)), height}.Grown(kOutline).GetSize());
}

void CEquipmentInfoGump::Paint(Surface canvas)
{
    const ScopedUnicodeFont keptState;
    SetUnicodeColorCodes(true);
    const GumpFont font = GetWideTextFont(EquipmentInfo::kHue);
    int y = kOutline;
    for (const std::u16string& line : lines_) {
        // Each line is centred by its own width, so the shorter one sits in the middle of the
        // longer.
        font.Draw(canvas, {(Width() - font.Width(line)) / 2, y}, line);
        y += font.LineHeight();
    }
    OutlineTextPixels(canvas);
}
