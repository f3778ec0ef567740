/*
 * Turns status records into what interface elements display. One mapping from value id to value
 * serves the whole file, and the same mapping decides which ids count as status values. A full
 * record is written straight to the elements bound to its serial. A change of vitals, or an
 * element that has just been made, first gets a merged record: the last one kept, with the live
 * values of the world laid over it. Elements of the same id can be text or a range, and the
 * writing step tells them apart.
 */
#include "client3d/windows/game/status/status_values.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/text.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/ui/text_elements.h"
#include "world/objects/world_objects.h"

namespace {

/// What one element shows: a number, a number of a maximum, or a text.
struct Shown {
    // For a text element `text` wins over the numbers when it is set.
    int value = 0;
    std::optional<int> maximum;
    std::optional<std::string> text;
};

Shown OfVital(const Vital& vital)
{
    return {vital.current, vital.maximum, std::nullopt};
}

/// The value of the id in the record; none for an id that is no value id.
std::optional<Shown> ValueOf(int id, const StatusRecord& status)
{
    switch (id) {
    case ValueId::kHits:
        return OfVital(status.hits);
    case ValueId::kMana:
        return OfVital(status.mana);
    case ValueId::kStamina:
        return OfVital(status.stamina);
    case ValueId::kStrength:
        return Shown{status.stats[0]};
    case ValueId::kDexterity:
        return Shown{status.stats[1]};
    case ValueId::kIntelligence:
        return Shown{status.stats[2]};
    case ValueId::kGold:
        // Capped before the cast, as a larger amount would turn negative: 3000000000 is shown as
        // 2147483647.
        return Shown{static_cast<int>(std::min<std::uint32_t>(status.gold, INT32_MAX))};
    case ValueId::kArmour:
        return Shown{status.armour};
    case ValueId::kWeight:
        return Shown{status.weight, status.maxWeight};
    case ValueId::kFollowers:
        return Shown{status.followers, status.maxFollowers};
    case ValueId::kStatCap:
        return Shown{status.statCap};
    case ValueId::kLuck:
        return Shown{status.values[4]};
    case ValueId::kDamage:
        return Shown{status.range[1], std::nullopt, Format("%d-%d", status.range[0], status.range[1])};
    case ValueId::kName:
        return Shown{0, std::nullopt, status.name};
    case ValueId::kTithing:
        return Shown{static_cast<int>(std::min<std::uint32_t>(status.tithingPoints, INT32_MAX))};
    default:
        // This empty result is also what makes `IsStatusValueId` say no, so a new value id needs
        // nothing but its case above.
        return std::nullopt;
    }
}

void Show(CElement& element, const Shown& shown)
{
    // A text element shows 80 of 100 as "80/100", and 80 without a maximum as "80".
    if (element.Is<CTextElement>()) {
        std::string text = shown.text.value_or(shown.maximum ? Format("%d/%d", shown.value, *shown.maximum)
                                                             : Format("%d", shown.value));
        element.SetDisplayText(Utf8ToUniStr(text));
        return;
    }
    // Without a maximum the value is its own top, so 45 gives the range 0 to 45, filled. A name or
    // a damage span has no range and leaves such an element as it was.
    if (!shown.text)
        element.SetRange(0, shown.value, shown.maximum.value_or(shown.value));
}

/// The elements bound to the serial, as they stand now: showing a value may close nothing, but a walk that reads
/// the list while it changes would.
std::vector<CElement*> BoundTo(Serial serial)
{
    std::vector<CElement*> found;
    for (const auto& entry : Interface().elementRefList)
        if (entry.serial == serial && !entry.element->IsClosed() && IsStatusValueId(entry.element->id))
            found.push_back(entry.element);
    return found;
}

/// The record as the world holds the mobile now, over the last one received.
StatusRecord Current(Serial serial)
{
    // With no record kept and no such mobile in the world, the default record is the answer.
    StatusRecord status;
    if (const ShownStatus* shown = ShownStatus::Find())
        if (const StatusRecord* known = shown->RecordOf(serial))
            status = *known;
    // The world is laid over the record, never the reverse: its vitals may have changed since the
    // last full status.
    if (WorldObjects::Find() == nullptr)
        return status;
    if (const CMobile* mobile = FindMobile(serial)) {
        status.hits = mobile->hits;
        status.mana = mobile->mana;
        status.stamina = mobile->stamina;
        if (mobile->IsPlayer()) {
            const CPlayerMobile& player = GetPlayer();
            // The record's stats stay when the player object has none yet.
            status.stats = player.stats.value_or(status.stats);
            status.gold = player.gold;
            // Raised to 0 first, because a negative number would wrap to a huge unsigned one.
            status.tithingPoints = static_cast<std::uint32_t>(std::max(player.tithingPoints, 0));
        }
    }
    return status;
}

} // namespace

const StatusRecord* ShownStatus::RecordOf(Serial serial) const
{
    const auto found = records.find(serial);
    return found == records.end() ? nullptr : &found->second;
}

void ShownStatus::Keep(Serial serial, const StatusRecord& status)
{
    records[serial] = status;
    // The serial just stored is spared even if no element is bound to it yet; other records go
    // once their last element has gone.
    std::erase_if(records, [serial](const auto& entry) {
        return entry.first != serial && FindBoundElement(nullptr, {entry.first}) == nullptr;
    });
}

bool IsStatusValueId(int id)
{
    // Only whether the id has a case matters here, so an empty record will do.
    return ValueOf(id, {}).has_value();
}

void ShowStatusValues(Serial serial, const StatusRecord& status)
{
    for (CElement* element : BoundTo(serial))
        if (const std::optional<Shown> shown = ValueOf(element->id, status))
            Show(*element, *shown);
}

void ShowVitals(Serial mobile, VitalKind kind)
{
    const StatusRecord status = Current(mobile);
    for (CElement* element : BoundTo(mobile)) {
        const int id = element->id;
        // `All` means the three vitals only; strength, gold and the rest wait for a full status.
        const bool wanted = (id == ValueId::kHits && (kind == VitalKind::Hits || kind == VitalKind::All)) ||
                            (id == ValueId::kMana && (kind == VitalKind::Mana || kind == VitalKind::All)) ||
                            (id == ValueId::kStamina && (kind == VitalKind::Stamina || kind == VitalKind::All));
        if (const std::optional<Shown> shown = wanted ? ValueOf(id, status) : std::nullopt)
            Show(*element, *shown);
    }
}

void FillStatusValue(CElement* element)
{
    if (element == nullptr)
        return;
    // Serial 0 means the element is bound to no mobile, and it keeps what it shows.
    const Serial serial = GetElementSerial(element);
    if (serial == 0)
        return;
    if (const std::optional<Shown> shown = ValueOf(element->id, Current(serial)))
        Show(*element, *shown);
}

void ShowTithingPoints(CElement* element)
{
    if (element == nullptr || WorldObjects::Find() == nullptr || !WorldObjects::Get().player)
        return;
    const CPlayerMobile& player = GetPlayer();
    // Binding it to the player lets later statuses reach it too, provided its id is a value id.
    ElementRefList::Add(element, player.GetSerial());
    element->SetRange(0, player.tithingPoints, player.tithingPoints);
    if (element->Is<CTextElement>())
        element->SetDisplayText(Utf8ToUniStr(Format("%d", player.tithingPoints)));
}
