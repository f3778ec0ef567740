// Fighting, dying, following and groups.
#include "audio/music/music.h"
#include "data/journal.h"
#include "seam/object_windows_ui.h"
#include "seam/status_ui.h"
#include "seam/world_presenter.h"
#include "session/handlers/handlers.h"
#include "world/combat/target_cycling.h"
#include "world/combat/weapon_abilities.h"
#include "world/objects/environment.h"
#include "world/objects/overhead_texts.h"
#include "world/objects/world_objects.h"
#include "world/party/party.h"
#include "world/status/status_record.h"
#include "world/walking/walk_queue.h"
#include "world/war_mode.h"

namespace {

// The windows close whatever the packet says. A first byte of 1 ends it there; any other value
// goes on to the fade, the music and the end of war mode.
void HandleDeathPacket(PacketReader packet)
{
    constexpr int kOnlyCloseWindows = 1;
    ObjectWindowsUi::Get().CloseWindowsOnDeath();
    if (packet.U8() == kOnlyCloseWindows)
        return;

    ObjectWindowsUi::Get().HideHeldItem();
    WorldPresenter::Get().BeginDeathFade();
    OverheadTextUi::Get().RemoveAllTexts();
    PlayMusic(kDeathSong, true);
    if (GetPlayer().warMode)
        ToggleWarMode(false);
}

// The third number is inverted: zero means that the body falls forward. A party member's status
// window stays open, and the serial stops being a target candidate even when no such mobile is
// known.
void HandleDeathActionPacket(PacketReader packet)
{
    const Serial serial = packet.U32();
    const Serial corpse = packet.U32();
    const bool fallsForward = packet.U32() == 0;
    if (CMobile* mobile = FindMobile(serial)) {
        mobile->BeginDeath(corpse, fallsForward);
        if (!FindPartyMember(serial))
            StatusUi::Get().CloseStatusWindow(serial);
    }
    RemoveTargetCandidate(serial);
}

// A serial of zero is passed on to the highlight and the status display as well, but the current
// target changes only when the object is found.
void HandleAttackTargetPacket(PacketReader packet)
{
    const Serial serial = packet.U32();
    Environment::Get().highlights.attackTarget = serial;
    StatusUi::Get().ShowAttackTarget(serial);
    if (const CItem* target = serial != 0 ? FindObjectBySerial(serial) : nullptr)
        SetCurrentTarget(*target);
}

// Keeps the second serial of the packet without looking it up, so the target need not be an object
// we know.
void HandleWarTargetPacket(PacketReader packet)
{
    packet.Skip(5); // A byte and the attacker.
    GetPlayer().warTarget = packet.U32();
}

// Reads a count byte after four skipped bytes, then that many serials, each followed by its
// padding. Three entries with a padding of 1 take 15 bytes. A packet that ends early yields the
// serials read so far.
std::vector<Serial> ReadCombatants(PacketReader& packet, std::size_t paddingPerEntry)
{
    std::vector<Serial> combatants;
    packet.Skip(4);
    for (int count = packet.U8(); count > 0; --count) {
        const Serial serial = packet.U32();
        if (!packet.Ok())
            break;
        combatants.push_back(serial);
        packet.Skip(paddingPerEntry);
    }
    return combatants;
}

void HandleCombatantListPacket(PacketReader packet)
{
    // The new list replaces the old one before the sync, which is passed nothing and would
    // otherwise run with the old list in place.
    StatusState::Get().combatants = ReadCombatants(packet, 1);
    SyncCombatantCandidates();
}

void HandleSecondCombatantListPacket(PacketReader packet)
{
    StatusState::Get().secondCombatants = ReadCombatants(packet, 0);
    SyncSecondCombatantCandidates();
}

void HandleWarModePacket(PacketReader packet)
{
    const bool war = packet.U8() != 0;
    // Braces guarantee that the three reads happen from left to right; the arguments of an
    // ordinary function call would not.
    WarMode::Get().extraBytes = {packet.U8(), packet.U8(), packet.U8()};
    ApplyServerWarMode(war);
}

// Zero on either side means that the following has ended. With two serials that are not zero and a
// leader we do not know, nothing changes.
void HandleFollowPacket(PacketReader packet)
{
    const Serial follower = packet.U32();
    const Serial followed = packet.U32();
    if (follower == 0 || followed == 0) {
        Journal::Get().speaker.name = "YOU";
        ShowOverheadText(GetPlayer(), "No longer following.");
        WalkState::Get().waitForAcknowledgement = false;
    }
    if (CItem* leader = FindObjectBySerial(followed)) {
        Journal::Get().speaker.name = "???";
        ShowOverheadText(*leader, "Now following.");
        WalkState::Get().waitForAcknowledgement = true;
    }
}

// With no member, the second number is a code: 0 is an illegal group, 1 a removal, and anything
// higher is ignored. Otherwise it is the serial of the object that shows the text, and only when
// the member is the player.
void HandleGroupMessagePacket(PacketReader packet)
{
    const Serial member = packet.U32();
    const Serial other = packet.U32();
    if (member == 0) {
        if (other <= 1)
            ShowOverheadText(GetPlayer(), other == 0 ? "Illegal group." : "Removed from group.");
    } else if (CItem* object = FindObjectBySerial(other); object && member == GetPlayer().GetSerial()) {
        ShowOverheadText(*object, "Now grouped.");
    }
}

} // namespace

void RegisterCombatHandlers(PacketDispatcher& dispatcher)
{
    dispatcher.Register(PacketId::DeathScreen, HandleDeathPacket);
    dispatcher.Register(PacketId::DeathAction, HandleDeathActionPacket);
    dispatcher.Register(PacketId::AttackTarget, HandleAttackTargetPacket);
    dispatcher.Register(PacketId::Swing, HandleWarTargetPacket);
    dispatcher.Register(PacketId::CombatantList, HandleCombatantListPacket);
    dispatcher.Register(PacketId::SecondCombatantList, HandleSecondCombatantListPacket);
    dispatcher.Register(PacketId::WarMode, HandleWarModePacket);
    // The lambda only fits a function without parameters to the handler's signature; the packet's
    // content is not read.
    dispatcher.Register(ExtendedCommand::ClearWeaponAbility, [](PacketReader) { ClearCurrentWeaponAbility(); });
    dispatcher.Register(PacketId::Follow, HandleFollowPacket);
    dispatcher.Register(PacketId::GroupMessage, HandleGroupMessagePacket);
}
