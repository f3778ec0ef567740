/*
 * Lays out the player's status sheet in two columns, with the stats and their lock buttons on the
 * left, the gauges on the right and the remaining numbers in a grid below. `BuildStatusSheet`
 * passes one `StatusRecord` through the helpers, which add children to the given gump and keep
 * nothing themselves. The locks come from `StatusState` and the health colour from the player, not
 * from the record, so the sheet suits no other mobile.
 */
#include "client2d/windows/game/status/status_sheet.h"

#include "client2d/ui/pieces/pictures.h"
#include "client2d/windows/game/status/gauge_gump.h"
#include "client2d/windows/game/status/window_parts.h"
#include "world/objects/world_objects.h"

namespace {

constexpr int kMargin = 16;
constexpr int kStatsTop = 38;
constexpr int kStatHeight = 21;
// Three stat rows of 21 from 38 end at 101, so the numbers start clear of them at 110.
constexpr int kNumbersTop = 110;
constexpr int kNumberHeight = 17;
constexpr int kColumnWidth = 140;
constexpr int kColumnGap = 18;

// Sets the caption at the left and the value flush with the right end of `width`. The value has to
// be added before it is moved, because its own width is known only then.
void AddNumber(CGump& sheet, Point at, int width, std::string_view caption, std::string_view value)
{
    sheet.Add<CLabelGump>(at, caption, kCaptionFont);
    auto& label = sheet.Add<CLabelGump>(at, value, kValueFont);
    label.MoveBy({width - label.Width(), 0});
}

void AddStats(CGump& sheet, const StatusRecord& status, const GumpAction& onLockChanged)
{
    constexpr const char* kNames[] = {"Strength", "Dexterity", "Intelligence"};
    constexpr int kLockWidth = 19;
    // Empty when no locks are known; the names then start at the margin and no buttons are added.
    const std::optional<StatLocks>& locks = StatusState::Get().statLocks;
    for (int stat = 0; stat < std::ssize(kNames); ++stat) {
        const Point at{kMargin, kStatsTop + stat * kStatHeight};
        const int indent = locks ? kLockWidth : 0;
        // The width shrinks by the indent, so the values end at x = 156 with or without locks.
        AddNumber(sheet, at + Point{indent, 0}, kColumnWidth - indent, kNames[stat], Format("%d", status.stats[stat]));
        if (locks) {
            // The button outlives this call, so its action holds copies of the index and the
            // callback. The lock changes first, so that the callback already finds the new state.
            sheet.Add<CButtonGump>(at + Point{0, 1}, GetLockArts((*locks)[stat]), [stat, onLockChanged] {
                CycleStatLock(stat);
                onLockChanged();
            });
        }
    }
}

/// Each lies beside the stat that it grows with.
void AddGauges(CGump& sheet, const StatusRecord& status)
{
    // The order must follow that of the stats: the rows share `kStatsTop` and `kStatHeight`, which
    // is all that pairs them.
    const std::pair<GaugeColour, Vital> gauges[] = {{GetHealthColour(&GetPlayer()), status.hits},
                                                    {GaugeColour::Orange, status.stamina},
                                                    {GaugeColour::Blue, status.mana}};
    Point at{kMargin + kColumnWidth + kColumnGap, kStatsTop};
    for (const auto& [colour, value] : gauges) {
        sheet.Add<CGaugeGump>(at, Size{kColumnWidth, 18}, colour).SetValue(value);
        at.y += kStatHeight;
    }
}

void AddOtherNumbers(CGump& sheet, const StatusRecord& status)
{
    const auto plain = [](int value) { return Format("%d", value); };
    const std::pair<const char*, std::string> numbers[] = {
        {"Gold", Format("%u", status.gold)},
        {"Weight", Format("%d / %d", status.weight, status.maxWeight)},
        {"Followers", Format("%d / %d", status.followers, status.maxFollowers)},
        {"Stat cap", plain(status.statCap)},
        {"Luck", plain(status.values[4])},
        {"Tithing", Format("%u", status.tithingPoints)},
        {"Damage", Format("%d-%d", status.range[0], status.range[1])},
        {"Armour", plain(status.armour)},
        {"Fire", plain(status.values[0])},
        {"Cold", plain(status.values[1])},
        {"Poison", plain(status.values[2])},
        {"Energy", plain(status.values[3])},
    };
    // Fills the left column first. With 12 entries there are 6 rows, so entry 7 goes to column 1,
    // row 1, at x = 174, y = 127. Keep the count even: a 13th entry would give 12 / 6 = 2 and
    // begin a third column.
    const int rows = static_cast<int>(std::size(numbers)) / 2;
    for (int i = 0; i < std::ssize(numbers); ++i) {
        const Point at{kMargin + i / rows * (kColumnWidth + kColumnGap), kNumbersTop + i % rows * kNumberHeight};
        AddNumber(sheet, at, kColumnWidth, numbers[i].first, numbers[i].second);
    }
}

} // namespace

void BuildStatusSheet(CGump& sheet, const StatusRecord& status, const GumpAction& onLockChanged)
{
    // The name is laid out over the sheet's width, so the sheet must have its size before this
    // call.
    sheet.Add<CLabelGump>({0, 9}, status.name, GumpFont::Ascii(3, 0), LabelLayout{sheet.Width(), true});
    AddStats(sheet, status, onLockChanged);
    AddGauges(sheet, status);
    AddOtherNumbers(sheet, status);
}
