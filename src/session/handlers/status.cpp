// The numbers of the player and of other mobiles: status, vitals, skills, spells and buffs.
#include <utility>

#include "base/report.h"
#include "base/text.h"
#include "data/journal.h"
#include "seam/chat_ui.h"
#include "seam/program_traits.h"
#include "seam/status_ui.h"
#include "seam/world_presenter.h"
#include "session/handlers/handlers.h"
#include "settings/play_settings.h"
#include "world/magic/spellbook.h"
#include "world/objects/world_objects.h"
#include "world/party/party.h"
#include "world/status/abilities.h"
#include "world/status/skills.h"
#include "world/status/status_record.h"

namespace {

// Reads the numbers the server sends about characters and stores them in the mobiles, the player,
// the party, the skills and the spellbooks, then tells the windows what changed. Several layouts
// grow with a version byte, so the readers decide field by field what is present. Most handlers
// read into local records and check the packet before storing anything. Full status goes through
// ReadStatus and ApplyStatus, while vitals are written straight into the mobile.
Vital ReadCurrentThenMaximum(PacketReader& packet)
{
    return {packet.U16(), packet.U16()};
}

Vital ReadMaximumThenCurrent(PacketReader& packet)
{
    // The packet has the maximum first but Vital takes the current value first, so the maximum
    // waits in a variable: 100, 80 becomes {80, 100}.
    const int maximum = packet.U16();
    return {packet.U16(), maximum};
}

// Each version adds fields to the previous ones, but some of the new ones stand in the middle, so
// the checks must keep this order. Fields that a version lacks keep their defaults unless a value
// is set for them here.
StatusRecord ReadStatus(PacketReader& packet)
{
    constexpr std::size_t kNameWidth = 30;
    constexpr int kOldStatCap = 225;

    StatusRecord status;
    // The field takes 30 bytes in the packet, of which at most 29 characters are kept.
    status.name = packet.FixedText(kNameWidth).substr(0, kNameWidth - 1);
    status.hits = ReadCurrentThenMaximum(packet);
    status.canRename = packet.U8() != 0;
    status.version = packet.U8();
    if (status.version == 0) {
        // Version 0 ends after the name and hits. The weight limit is carried over from the last
        // record, so that storing this one does not lose it.
        status.maxWeight = StatusState::Get().last.maxWeight;
        return status;
    }

    status.flagByte = packet.U8();
    status.stats = {packet.U16(), packet.U16(), packet.U16()};
    status.stamina = ReadCurrentThenMaximum(packet);
    status.mana = ReadCurrentThenMaximum(packet);
    status.gold = packet.U32();
    status.armour = packet.I16();
    status.weight = packet.U16();
    // Before version 5 the limit is worked out from strength in whole numbers: 100 gives 700 / 2 +
    // 40 = 390, and 51 gives 357 / 2 = 178, plus 40 = 218.
    status.maxWeight = status.version >= 5 ? packet.U16() : status.stats.front() * 7 / 2 + 40;
    status.race = status.version >= 5 ? packet.U8() : 0;
    status.statCap = status.version >= 2 ? packet.U16() : kOldStatCap;
    if (status.version >= 3) {
        status.followers = packet.U8();
        status.maxFollowers = packet.U8();
    }
    if (status.version >= 4) {
        for (int& value : status.values)
            value = packet.I16();
        status.range = {packet.U16(), packet.U16()};
        status.tithingPoints = packet.U32();
    }
    return status;
}

void ReportStatChanges(const PlayerStats& before, const PlayerStats& after)
{
    // In the order of the stats in the packet, since one index serves both.
    constexpr const char* kNames[] = {"strength", "dexterity", "intelligence"};
    constexpr HueId kReportHue = 368;
    if (!PlaySettings::Get().statReport || !ProgramTraits::Get().reportsStatChanges)
        return;
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (after[i] != before[i])
            ShowSystemMessage(
                kReportHue, kSystemFont,
                Format("Your %s has changed by %d.  It is now %d.", kNames[i], after[i] - before[i], after[i]));
    }
}

void ApplyStatus(CMobile& mobile, const StatusRecord& status)
{
    mobile.hits = status.hits;
    mobile.mana = status.mana;
    mobile.stamina = status.stamina;
    mobile.race = status.race;
    // Other mobiles take only their vitals and race from a status.
    if (!mobile.IsPlayer())
        return;

    CPlayerMobile& player = GetPlayer();
    // Must run before the stats are replaced. At the first status there are no old stats, so the
    // new ones are compared with themselves and nothing is reported.
    ReportStatChanges(player.stats.value_or(status.stats), status.stats);
    player.stats = status.stats;
    player.gold = status.gold;
    if (status.version >= 4)
        player.tithingPoints = static_cast<int>(status.tithingPoints);
}

void HandleStatusPacket(PacketReader packet)
{
    const Serial serial = packet.U32();
    const StatusRecord status = ReadStatus(packet);
    if (!packet.Ok())
        return;

    // Holds the last good record of whichever mobile it was about, not just the player's.
    // ReadStatus takes the old weight limit from here, so it is replaced only after reading.
    StatusState::Get().last = status;
    // Version 0 has no mana, stamina or race, and applying it would overwrite the mobile's with
    // defaults.
    if (CMobile* mobile = FindMobile(serial); mobile && status.version != 0)
        ApplyStatus(*mobile, status);
    // This is where a provisional party name gives way to the real one.
    if (PartyMember* member = GetPartyMember(serial); member && member->name != status.name) {
        member->name = status.name;
        ChatUi::Get().OnPartyChanged();
    }
    StatusUi::Get().ShowStatus(serial, status);
}

/// One packet has all three pairs, in this order; three more have one each.
void HandleVitalsPacket(PacketReader packet, VitalKind kind)
{
    // The order is also the reading order of the packet with all three. With a single kind the
    // loop reads one pair and passes over the others.
    constexpr std::pair<VitalKind, Vital CMobile::*> kVitals[] = {
        {VitalKind::Hits, &CMobile::hits}, {VitalKind::Mana, &CMobile::mana}, {VitalKind::Stamina, &CMobile::stamina}};
    CMobile* mobile = FindMobile(packet.U32());
    if (!mobile)
        return;
    for (const auto& [each, field] : kVitals) {
        if (kind == each || kind == VitalKind::All)
            mobile->*field = ReadMaximumThenCurrent(packet);
    }
    StatusUi::Get().OnVitalsChanged(mobile->GetSerial(), kind);
}

/// Two bits each, strength in the highest. A value that is no state spoils all three.
std::optional<StatLocks> DecodeStatLocks(std::uint8_t bits)
{
    // For 0x18 this gives strength 1, dexterity 2 and intelligence 0.
    const StatLocks locks{bits >> 4 & 3, bits >> 2 & 3, bits & 3};
    return std::ranges::max(locks) < kLockStateCount ? std::optional(locks) : std::nullopt;
}

void HandleExtendedStatus(PacketReader packet)
{
    const int version = packet.U8();
    CMobile* mobile = FindMobile(packet.U32());
    const std::uint8_t statusFlag = packet.U8();
    const bool dead = statusFlag != 0;
    // Locks come from version 2 on and the pose from version 5 on. All parts are read before the
    // packet is checked, so a cut one changes nothing.
    const std::optional<StatLocks> locks = version >= 2 ? DecodeStatLocks(packet.U8()) : std::nullopt;
    const bool hasPose = version >= 5;
    const bool posed = hasPose && packet.U8() != 0;
    const ActionFrame pose = hasPose ? ActionFrame{packet.U16(), packet.U16()} : ActionFrame{};
    if (!packet.Ok() || mobile == nullptr)
        return;

    // Locks are kept for the player alone; for another mobile they are read and dropped.
    if (locks && mobile->IsPlayer()) {
        StatusState::Get().statLocks = locks;
        StatusUi::Get().RefreshStatusWindows(mobile->GetSerial());
    }
    // Any status other than 0 counts as dead, while the presenter gets the exact value.
    mobile->SetDead(dead);
    if (WorldPresenter* presenter = WorldPresenter::Find())
        presenter->SetStatusEffect(*mobile, statusFlag);
    if (posed && pose.action != 0)
        mobile->SetPose(pose.action, pose.frame);
}

void HandlePose(PacketReader packet)
{
    // The serial has only 16 bits here, unlike the 32 in the other packets about mobiles.
    CMobile* mobile = FindMobile(packet.U16());
    const ActionFrame pose{packet.U8(), packet.U8()};
    if (packet.Ok() && mobile != nullptr)
        mobile->SetPose(pose.action, pose.frame);
}

SkillEntry ReadSkill(PacketReader& packet, bool hasCap)
{
    constexpr int kUsualCap = 1000;
    // A skill without a cap in the packet gets the usual one. The cap comes last, so both layouts
    // share the first three fields.
    return {.value = packet.U16(), .base = packet.U16(), .lock = packet.U8(), .cap = hasCap ? packet.U16() : kUsualCap};
}

/// Unlike a list, a single update counts its skill from 0.
void ReadOneSkill(PacketReader& packet, bool hasCap)
{
    const int id = packet.U16();
    const SkillEntry skill = ReadSkill(packet, hasCap);
    if (!packet.Ok() || id >= kMaxSkillNames)
        return;
    // Reported before the entry is replaced, while the old value can still be compared.
    ReportSkillChange(id, skill.value);
    Skills::Get().player[id] = skill;
}

void ReadSkillNames(PacketReader& packet)
{
    constexpr std::size_t kMaxNameLength = 79;
    const int count = std::min<int>(packet.U16(), kMaxSkillNames);
    for (int i = 0; i < count; ++i) {
        const bool usable = packet.U8() != 0;
        const std::string name = packet.FixedText(packet.U8());
        // Names read before the cut have already been set and stay.
        if (!packet.Ok())
            break;
        SetSkillEntry(i, {name.substr(0, kMaxNameLength), usable});
    }
}

SkillList ReadSkillList(PacketReader& packet, bool hasCaps)
{
    // Starts out zeroed, so a skill that the list leaves out ends at 0 instead of keeping its old
    // value.
    SkillList skills{};
    for (int i = 0; i < kMaxSkillNames; ++i) {
        const int id = packet.U16();
        const SkillEntry skill = ReadSkill(packet, hasCaps);
        // Ids count from 1 and 0 ends the list. The fields read after the 0 are thrown away.
        if (id == 0 || !packet.Ok())
            break;
        // Id 1 goes into slot 0. An id that is too high is skipped, and reading goes on with the
        // next.
        if (id <= kMaxSkillNames)
            skills[id - 1] = skill;
    }
    return skills;
}

void HandleSkillsPacket(PacketReader packet)
{
    enum Type {
        kOwnList,
        kOtherList,
        kOwnListWithCaps,
        kOtherListWithCaps,
        kOneWithCap = 0xDF,
        kNames = 0xFE,
        kOne = 0xFF
    };
    const int type = packet.U8();
    if (!packet.Ok())
        return;

    if (type == kOne || type == kOneWithCap) {
        ReadOneSkill(packet, type == kOneWithCap);
    } else if (type == kNames) {
        ReadSkillNames(packet);
    } else {
        // The wish to open the window is cleared as it is read, so it is met once and later lists
        // do not open it again.
        if (std::exchange(Skills::Get().openOnUpdate, false))
            StatusUi::Get().OpenSkills();
        const SkillList skills = ReadSkillList(packet, type != kOwnList);
        if (type == kOwnList || type == kOwnListWithCaps)
            Skills::Get().player = skills;
        else if (type == kOtherList || type == kOtherListWithCaps)
            StatusUi::Get().ShowSkillList(skills);
    }
    StatusUi::Get().OnSkillsChanged();
}

void HandleSpellbookContent(PacketReader packet)
{
    packet.Skip(2);
    const Serial book = packet.U32();
    packet.Skip(2); // The book's graphic.
    const int firstId = packet.U16();
    const ByteSpan mask = packet.Take(8);
    if (packet.Ok())
        ApplySpellbookContent(book, firstId, mask);
}

void HandleSpellState(PacketReader packet)
{
    const int id = packet.U16();
    const std::uint8_t state = packet.U8();
    if (packet.Ok())
        ApplySpellState(id, state);
}

AbilityRecord ReadAbility(PacketReader& packet, int masterId)
{
    const auto readText = [&packet] {
        constexpr std::size_t kMaxUnits = 100;
        // Cut only after reading, so a longer text is still consumed in full and the next field is
        // found.
        return packet.FixedWideText(packet.U16(), std::endian::little).substr(0, kMaxUnits);
    };
    AbilityRecord record;
    record.masterId = masterId;
    record.subAbility = packet.U16();
    record.comp = packet.U16();
    record.iconKey = packet.U16();
    record.timeValue = packet.U16();
    record.byteValue = packet.U8();
    record.flags = {packet.U8() != 0, packet.U8() != 0, packet.U8() != 0};
    record.duration = packet.U16();
    packet.Skip(3);
    record.numbers = {packet.U32(), packet.U32(), packet.U32()};
    // Of three texts the middle one is kept. The others must still be read, because their lengths
    // vary and the next record starts after them.
    readText();
    record.text = readText();
    readText();
    return record;
}

void HandleAbilityUpdatePacket(PacketReader packet)
{
    constexpr int kMaxRecords = 20;
    packet.Skip(4); // The player's serial.
    AbilityRecord record;
    record.masterId = packet.U16();
    const int count = std::min<int>(packet.U16(), kMaxRecords);
    // No records means removal. Without the check, a packet cut before its count could be taken
    // for one.
    if (count == 0 && packet.Ok()) {
        ReportTrace("PacketManager::HandlePacket - ability update REMOVE for type = %d\n", record.masterId);
        CDataRepository::Get().UpdateFromServer(record, AbilityOperation::Remove);
    }
    for (int i = 0; i < count; ++i) {
        // The master id stands once, before the records, and is handed on from each record to the
        // next.
        record = ReadAbility(packet, record.masterId);
        // Records before the cut have already been applied and stay.
        if (!packet.Ok())
            break;
        ReportTrace("PacketManager::HandlePacket - ability update ADD for Abil = %d, SubAbil = %d, Comp = %d\n",
                    record.masterId, record.subAbility, record.comp);
        CDataRepository::Get().UpdateFromServer(record, AbilityOperation::Add);
    }
}

} // namespace

void RegisterStatusHandlers(PacketDispatcher& dispatcher)
{
    // Makes a handler that remembers its kind, because the vitals packets differ only in which
    // pairs they carry.
    const auto vitals = [](VitalKind kind) {
        return [kind](PacketReader packet) { HandleVitalsPacket(packet, kind); };
    };
    dispatcher.Register(PacketId::MobileStatus, HandleStatusPacket);
    dispatcher.Register(PacketId::MobileStats, vitals(VitalKind::All));
    dispatcher.Register(PacketId::Hits, vitals(VitalKind::Hits));
    dispatcher.Register(PacketId::Mana, vitals(VitalKind::Mana));
    dispatcher.Register(PacketId::Stamina, vitals(VitalKind::Stamina));
    dispatcher.Register(PacketId::Skills, HandleSkillsPacket);
    dispatcher.Register(PacketId::AbilityUpdate, HandleAbilityUpdatePacket);
    dispatcher.Register(ExtendedCommand::ExtendedStatus, HandleExtendedStatus);
    dispatcher.Register(ExtendedCommand::Pose, HandlePose);
    dispatcher.Register(ExtendedCommand::SpellbookContent, HandleSpellbookContent);
    dispatcher.Register(ExtendedCommand::SpellState, HandleSpellState);
}
