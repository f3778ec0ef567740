// The party window, with a row for each member that the player can speak to alone or, as the leader, remove, and
// the journal window; and the buttons that open the party, journal and skills windows from anywhere.
#pragma once

#include "client3d/windows/desktop/desktop_window.h"
#include "client3d/windows/interface_gump.h"

class CBaseList;

namespace PartyId {
constexpr int kPartyGump = 60020;
constexpr int kJournalGump = 60014;
constexpr int kList = 110004;
constexpr int kCanLoot = 40003;
constexpr int kTell = 10038;
constexpr int kRemove = 10039;
constexpr int kName = 30012;
constexpr int kOpenJournal = 10005;
constexpr int kOpenSkills = 10006;
constexpr int kOpenParty = 10008;
} // namespace PartyId

class CInterfacePartyGump : public CInterfaceGump {
public:
    CInterfacePartyGump();
    void OnChildAdded(CElement* child) override;
    /// A row for every member, in the order of their places.
    void Refresh() override;
    std::optional<ClosableWindow> ClosableKind() const override { return ClosableWindow::Party; }

    WeakHandle<CBaseList> list;
};

class CInterfacePartyMemberGump : public CInterfaceGump {
public:
    /// `place` is the member's place in the party, 0 to 9.
    explicit CInterfacePartyMemberGump(int place);
    void OnChildAdded(CElement* child) override;

    int slot;
};

class CInterfaceJournalGump : public CInterfaceGump, public KretdDesktopWindow {
public:
    CInterfaceJournalGump();
    std::optional<ClosableWindow> ClosableKind() const override { return ClosableWindow::Journal; }
    std::optional<DesktopRecord> SaveToDesktop() const override;
};

CInterfacePartyGump* OpenInterfacePartyGump();
CInterfaceJournalGump* OpenJournalGump();
/// Puts "/t" and the place of the member (from 1) in the input line, to speak to that member alone.
void TellPartyMember(int place);
/// The leader takes the member out of the party; others are told that only the leader may.
void RemovePartyMemberAt(int place);
void RegisterPartyWindows(InterfaceRegistry& registry);
