/*
 * Shows the party table as rows with buttons, and the party's speech as a filtered journal above
 * an input line. The member window keeps no table of its own: Rebuild closes its contents and
 * makes them again from PartyMemberTable, at each Layout and after a removal. Buttons act through
 * party commands and the send functions, and the Tell button fills the speech line.
 */
#include "client2d/windows/chat/party_gumps.h"

#include "chat/typed_commands.h"
#include "client2d/ui/controls/toggle.h"
#include "client2d/ui/gump_manager.h"
#include "client2d/ui/pieces/pictures.h"
#include "client2d/windows/chat/chat_input.h"
#include "client2d/windows/chat/journal_pane.h"
#include "client2d/windows/chat/speech_input_line.h"
#include "client2d/windows/window_kinds.h"
#include "data/strings.h"
#include "net/session_state.h"
#include "world/party/party.h"

namespace {

constexpr Size kPartySize{340, 362};
constexpr int kRowHeight = 24;
constexpr int kInset = 6;
constexpr int kListHeight = kMaxPartyMembers * kRowHeight + 2 * kInset;
constexpr int kButtonPitch = 108;

constexpr GumpFont kNameFont = GumpFont::Unicode(1);
constexpr GumpFont kNumberFont = GumpFont::Unicode(1, Rgb555(16, 18, 22));

void BeginTell(int slot)
{
    // The speech line gets the keys only while no window has the keyboard, so the focus is given
    // up first.
    KillGumpFocus();
    // Slots count from 0 and the command from 1: slot 2 gives "/t3 ", which waits in the line for
    // the message.
    CSpeechInputLine::Get().SetText(u"/t" + IntToUniStr(slot + 1) + u" ");
}

void SetCanLootMe(bool allowed)
{
    PartyMemberTable::Get().canLootMe = allowed;
    SendPartyLootSetting();
}

} // namespace

PartyGump::PartyGump() : CTitledWindow(u"Party", kPartySize), contents_(Add<CControl>())
{
    kind = WindowKind::Party;
    nominalSize = {500, 400};
    contents_.opaque = false;
    contents_.hitShape = HitShape::Rectangle;
    // Runs Layout and with it the first Rebuild, so contents_ must exist by now. The base
    // constructor could not do this, since a virtual call there does not reach this class.
    Resize(kPartySize);
    MoveTo({40, 40});
}

void PartyGump::Layout(const Rect& inside)
{
    contents_.MoveTo(inside.Origin());
    contents_.SetSize(inside.GetSize());
    Rebuild();
}

void PartyGump::Rebuild()
{
    const PartyMemberTable& party = PartyMemberTable::Get();
    contents_.CloseChildren();
    contents_.Add<CPanelGump>({}, Size{contents_.Width(), kListHeight}, kDarkFieldFrame);
    for (int slot = 0; slot < kMaxPartyMembers; ++slot)
        AddMemberRow(slot, kInset + slot * kRowHeight);

    contents_
        .Add<ToggleControl>({2, kListHeight + 10}, ToggleArts{}, party.canLootMe, u"The party may loot me", kNameFont)
        .onChanged = SetCanLootMe;

    const int y = kListHeight + 42;
    AddButton(contents_, {0, y}, kWideButtonArts, u"Add member", [] {
        RunPartyCommand(u"add");
    }).SetDisabled(!party.isLeader);
    // Both labels send the same command. A leader who is not in a party sees "Leave", disabled.
    AddButton(contents_, {kButtonPitch, y}, kWideButtonArts, party.isLeader && IsInParty() ? u"Disband" : u"Leave", [] {
        RunPartyCommand(u"quit");
    }).SetDisabled(!IsInParty());
    AddButton(contents_, {2 * kButtonPitch, y}, kWideButtonArts, u"Party chat", OpenPartyChatWindow);
}

void PartyGump::AddMemberRow(int slot, int y)
{
    constexpr int kNameLeft = 34;
    constexpr int kTellLeft = 180;
    constexpr int kRemoveLeft = 246;

    const PartyMemberTable& party = PartyMemberTable::Get();
    const PartyMember& member = party.members[slot];
    contents_.Add<CLabelGump>({kInset + 2, y + 2}, IntToUniStr(slot + 1), kNumberFont);
    // An empty slot shows just its number, so the rows below it do not move up.
    if (member.serial == 0)
        return;
    // The name has 146 pixels, 180 less 34, before the Tell button begins.
    contents_.Add<CLabelGump>({kNameLeft, y + 2}, member.name, kNameFont,
                              LabelLayout{.width = kTellLeft - kNameLeft, .cut = true});
    // The player's own row ends with the name: there is no telling or removing oneself here.
    if (member.serial == GetPlayerSerial())
        return;
    AddButton(contents_, {kTellLeft, y + 1}, kNarrowButtonArts, u"Tell", [slot] { BeginTell(slot); });
    if (!party.isLeader)
        return;
    // The serial is copied when the button is made, as the slot could hold another member by the
    // time it is pressed.
    AddButton(contents_, {kRemoveLeft, y + 1}, kNarrowButtonArts, u"Remove", [this, serial = member.serial] {
        SendPartyRemoveMember(serial);
        RemovePartyMember(serial);
        // Rebuild reads the party table, so it comes after the removal.
        Rebuild();
    });
}

CPartyChatWindow::CPartyChatWindow()
    : CTitledWindow(u"Party chat", {200, 150}, kPartyChatIcon), pane_(Add<CJournalPane>(SpeakerKind::Party)),
      input_(Add<CChatInput>([](const CUnicodeString& text) { RunPartyCommand(text); }))
{
    kind = WindowKind::PartyChat;
    keptOnDeath = true;
    Resize({330, 220});
    MoveTo({300, 40});
}

void CPartyChatWindow::OnOpened()
{
    CTitledWindow::OnOpened();
    input_.Focus();
}

void CPartyChatWindow::Layout(const Rect& inside)
{
    // The input line takes its strip at the foot first, and the pane gets the rest and rewraps its
    // lines to it.
    pane_.SetBounds(input_.TakeFootOf(inside));
}

void OpenPartyGump()
{
    RaiseOrOpenGump<PartyGump>();
}

void OpenPartyChatWindow()
{
    RaiseOrOpenGump<CPartyChatWindow>();
}
