/*
 * Shows the party as rows built from the member table, and opens the journal. A row's buttons
 * carry the member's place as their name, and their callbacks turn that name back into a place for
 * TellPartyMember or RemovePartyMemberAt. Both look the place up again when pressed, so a row that
 * has gone stale ends in a notice if the place is now empty. The party and journal windows open
 * through FindOrOpen, which brings an open one forward instead of making a second.
 */
#include "client3d/windows/chat/party_windows.h"

#include "base/text.h"
#include "client3d/ui/buttons.h"
#include "client3d/ui/callbacks.h"
#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/ui/lists.h"
#include "client3d/windows/chat/input_line.h"
#include "client3d/windows/game/skills/skill_windows.h"
#include "data/cliloc.h"
#include "data/journal.h"
#include "world/objects/world_objects.h"
#include "world/party/party.h"

namespace {

constexpr MessageId kNobodyThere = 3000210;
constexpr MessageId kOnlyTheLeader = 3000209;
constexpr HueId kNoticeHue = 945;

bool IsPlace(int place)
{
    return place >= 0 && place < kMaxPartyMembers;
}

// Gives 0 both for a place out of range and for an empty one, so callers need a single test.
Serial MemberAt(int place)
{
    return IsPlace(place) ? PartyMemberTable::Get().members[static_cast<std::size_t>(place)].serial : 0;
}

void Tell(MessageId message)
{
    ShowSystemMessage(kNoticeHue, kSystemFont, UniStrToUtf8(GetClilocString(message)));
}

/// The place that the row's button carries as its name.
int PlaceOf(const CElement* button)
{
    // Without a button the place is -1, which MemberAt answers with 0, and the player is told that
    // nobody is there.
    return button != nullptr ? UniStrToIntAfterSpaces(button->name) : -1;
}

void TellFromButton(CElement* button)
{
    TellPartyMember(PlaceOf(button));
}

void RemoveFromButton(CElement* button)
{
    RemovePartyMemberAt(PlaceOf(button));
}

template <class Gump>
Gump* FindOrOpen()
{
    // A window already marked closed is not reused, even while it is still in the chain.
    for (CElement* e = Interface().topFront; e != nullptr; e = e->NextSibling())
        if (auto* gump = e->As<Gump>(); gump != nullptr && !e->IsClosed()) {
            gump->BringToFront();
            gump->Restore();
            return gump;
        }
    return OpenOnDesktop<Gump>();
}

void ReopenJournal(const DesktopRecord& record)
{
    // A journal that is already open is resized and moved here, not doubled.
    CInterfaceJournalGump* journal = OpenJournalGump();
    journal->ResizeTo(record.size.width, record.size.height);
    ApplyPlace3D(*journal, record);
}

} // namespace

CInterfacePartyGump::CInterfacePartyGump()
{
    description = "interface : party gump";
    // The build hands the children to OnChildAdded, where the list is found; Refresh before it
    // would have no list to fill.
    BuildFromInterfaceDef(this, u"partygump", 0, BuildFlag::kNoAttach);
    SetContainer(nullptr);
    Refresh();
}

void CInterfacePartyGump::OnChildAdded(CElement* child)
{
    if (child->id == PartyId::kCanLoot)
        child->SetValue(PartyMemberTable::Get().canLootMe ? 1 : 0);
    else
        TakeChild(list, child, PartyId::kList, "list");
    CInterfaceGump::OnChildAdded(child);
}

void CInterfacePartyGump::Refresh()
{
    CBaseList* rows = list.Get();
    if (rows == nullptr)
        return;
    // Rows close up over empty places while each keeps its own place: members at places 0, 2 and 5
    // get rows 0, 1 and 2, with slot still 0, 2 and 5. The layout runs once, after the last row is
    // in.
    rows->Clear();
    int row = 0;
    for (int place = 0; place < kMaxPartyMembers; ++place)
        if (MemberAt(place) != 0)
            rows->InsertItem(std::make_unique<CInterfacePartyMemberGump>(place), row++, false);
    rows->Layout();
    Invalidate();
}

// The slot is set before the body runs, because OnChildAdded reads it during the build.
CInterfacePartyMemberGump::CInterfacePartyMemberGump(int place) : CInterfaceGump(MemberAt(place)), slot(place)
{
    description = "interface partymember gump";
    BuildFromInterfaceDef(this, u"partymember", MemberAt(place), BuildFlag::kNoAttach);
}

void CInterfacePartyMemberGump::OnChildAdded(CElement* child)
{
    // The row gives its two buttons their actions, so that the same ids elsewhere stay plain buttons.
    auto* button = child->As<CButtonBase>();
    if ((child->id == PartyId::kTell || child->id == PartyId::kRemove) && button != nullptr) {
        // The name is how the place reaches the callback, which receives just the button: slot 3
        // becomes "3", and PlaceOf reads it back as 3.
        child->SetNameA(Format("%d", slot));
        button->callback = child->id == PartyId::kTell ? TellFromButton : RemoveFromButton;
    }
    // Hiding is decided when the row is built; RemovePartyMemberAt checks the leader again when
    // the button is pressed.
    if (child->id == PartyId::kRemove && !PartyMemberTable::Get().isLeader)
        child->Hide();
    if (child->id == PartyId::kName && IsPlace(slot))
        child->SetDisplayText(UniStrFromAscii(PartyMemberTable::Get().members[static_cast<std::size_t>(slot)].name));
    CInterfaceGump::OnChildAdded(child);
}

CInterfaceJournalGump::CInterfaceJournalGump()
{
    description = "interface gump : journal";
    BuildFromInterfaceDef(this, u"journal", 0, BuildFlag::kNoAttach);
    SetContainer(nullptr);
    RestoreGumpDesktopState3D(*this);
}

CInterfacePartyGump* OpenInterfacePartyGump()
{
    return FindOrOpen<CInterfacePartyGump>();
}

std::optional<DesktopRecord> CInterfaceJournalGump::SaveToDesktop() const
{
    return DescribePlace3D(DesktopKind::Journal, *this);
}

CInterfaceJournalGump* OpenJournalGump()
{
    return FindOrOpen<CInterfaceJournalGump>();
}

void TellPartyMember(int place)
{
    if (MemberAt(place) == 0) {
        Tell(kNobodyThere);
        return;
    }
    // The input line is reached as the default keyboard focus; if another kind of element holds
    // that role, nothing happens.
    CElement* focus = Interface().defaultKeyboardFocus;
    auto* line = focus != nullptr ? focus->As<CInputGump>() : nullptr;
    if (line == nullptr)
        return;
    SetKeyboardFocus(line);
    // Places count from 0 but the command from 1, so place 0 gives "/t1". SetDisplayText also
    // updates the line's kind and prefix from the new text.
    line->SetDisplayText(Utf8ToUniStr(Format("/t%d", place + 1)));
}

void RemovePartyMemberAt(int place)
{
    const Serial member = MemberAt(place);
    if (member == 0) {
        Tell(kNobodyThere);
        return;
    }
    if (!PartyMemberTable::Get().isLeader) {
        Tell(kOnlyTheLeader);
        return;
    }
    // The request is sent and the member leaves the local table at once, without waiting for an
    // answer, so the rows rebuilt below already lack that member.
    SendPartyRemoveMember(member);
    RemovePartyMember(member);
    for (CElement* e = Interface().topFront; e != nullptr; e = e->NextSibling())
        if (auto* gump = e->As<CInterfacePartyGump>(); gump != nullptr && !e->IsClosed())
            gump->Refresh();
}

void RegisterPartyWindows(InterfaceRegistry& registry)
{
    // This is the same kind that SaveToDesktop writes, which is how a saved journal finds its way
    // back to ReopenJournal.
    AddDesktopOpener(DesktopKind::Journal, ReopenJournal);
    registry.AddCallback(PartyId::kOpenParty, CallbackKind::kButton, [](CElement*) { OpenInterfacePartyGump(); });
    registry.AddCallback(PartyId::kOpenJournal, CallbackKind::kButton, [](CElement*) { OpenJournalGump(); });
    registry.AddCallback(PartyId::kOpenSkills, CallbackKind::kButton, [](CElement*) { OpenInterfaceSkillGump(); });
}
