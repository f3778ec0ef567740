/*
 * Turns a description of equipment into a title and one line of details, and hands both to the HUD
 * and the journal. BuildDetails puts the crafter before a bracketed part that ListAttributes
 * fills, and an empty result means that only the title reaches the journal.
 */
#include "world/properties/equipment_info.h"

#include "data/cliloc.h"
#include "data/journal.h"
#include "seam/hud_ui.h"
#include "world/objects/world_objects.h"

namespace {

constexpr MessageId kCraftedBy = 1037009;
constexpr MessageId kUnidentified = 1038000;

std::u16string ListAttributes(const std::vector<EquipmentAttribute>& attributes)
{
    std::u16string list;
    for (const auto& [message, count] : attributes) {
        // The separator goes in front of every attribute but the first, so counts of 5 and -1 give
        // "A: 5/B".
        list += (list.empty() ? u"" : u"/") + GetClilocString(message);
        if (count != -1)
            list += UniStrFromAscii(Format(": %d", count));
    }
    return list;
}

std::u16string BuildDetails(const EquipmentInfo& info)
{
    std::u16string line;
    if (info.crafter)
        line = GetClilocString(kCraftedBy) + u" " + UniStrFromAscii(*info.crafter) + u" ";
    // An unidentified item gets its brackets even without attributes, and any that it has stay
    // hidden.
    if (!info.identified || !info.attributes.empty())
        line += u"[" + (info.identified ? ListAttributes(info.attributes) : GetClilocString(kUnidentified)) + u"]";
    return line;
}

} // namespace

void ShowEquipmentInfo(const EquipmentInfo& info)
{
    if (FindObjectBySerial(info.object) == nullptr)
        return;
    const std::u16string title = GetClilocString(info.title);
    const std::u16string details = BuildDetails(info);
    HudUi::Get().ShowEquipmentInfo(info.object, title, details);
    AddUnicodeSystemMessage(title, EquipmentInfo::kHue);
    if (!details.empty())
        AddUnicodeSystemMessage(details, EquipmentInfo::kHue);
}
