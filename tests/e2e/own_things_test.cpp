// What is the player's own: options, macros, the ignore list and the desktop.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "client2d/ui/dialogs/framed_window.h"
#include "client2d/ui/gump_registry.h"
#include "client2d/windows/chat/conference_window.h"
#include "client2d/windows/chat/staff_windows.h"
#include "client2d/windows/desktop/desktop_window.h"
#include "client2d/windows/game/combat/target_gumps.h"
#include "client2d/windows/game/hud/item_prop_gump.h"
#include "client2d/windows/help/context_help_gump.h"
#include "client2d/windows/help/popup_help.h"
#include "client2d/windows/options/options_gump.h"
#include "client_support/played_client.h"
#include "data/journal.h"
#include "net/session_state.h"
#include "sample_data/catalog.h"
#include "seam/macro_ui.h"
#include "session/login/logout.h"
#include "session/macros/macro_actions.h"
#include "session/macros/macro_runner.h"
#include "settings/filter_lists.h"
#include "settings/help_settings.h"
#include "settings/play_settings.h"
#include "settings/settings_in_use.h"
#include "settings/window_settings.h"
#include "settings/world_view_settings.h"
#include "world/magic/spellbook.h"
#include "world/object_actions.h"
#include "world/objects/world_objects.h"

namespace {

using enum MacroActionType;

constexpr Serial kPest = 0x1234;
// A bit for server.characterListFlags. The test that sets it expects the client to upload its
// settings in ConfigFile packets.
constexpr std::uint32_t kServerKeepsSettings = 2;

// Bound to Ctrl+F10, while Run binds its actions to plain F10. It carries a modifier, an action
// without arguments and one with text, so a comparison after a restart covers all three.
const Macro kGreeting{Key::F10, {.ctrl = true}, {{Bow}, {Say, 0, u"Hail"}}};

// Pairs the window a macro names with the kind under which the desktop keeps it. The tests open by
// the first and look up by the second.
constexpr std::pair<MacroWindow, DesktopKind> kWindows[] = {
    {MacroWindow::Paperdoll, DesktopKind::Paperdoll},   {MacroWindow::Status, DesktopKind::Status},
    {MacroWindow::Journal, DesktopKind::Journal},       {MacroWindow::Skills, DesktopKind::Skills},
    {MacroWindow::Backpack, DesktopKind::Container},    {MacroWindow::MageSpellbook, DesktopKind::Spellbook},
    {MacroWindow::CombatBook, DesktopKind::CombatBook}, {MacroWindow::Overview, DesktopKind::Radar},
};

// Gives each kind a place of its own: kind 4 goes to (20 + 12, 30 + 8) = (32, 38). A window that
// came back in the place of another kind would therefore be noticed.
Point PlaceOf(DesktopKind kind)
{
    return {20 + 3 * static_cast<int>(kind), 30 + 2 * static_cast<int>(kind)};
}

/// What the window would write into the desktop file; nothing while there is no such window.
std::optional<DesktopRecord> Saved(DesktopKind kind)
{
    // The cast yields null both when nothing was found and when the gump is no DesktopWindow, so
    // either case ends as nullopt.
    const auto* window = dynamic_cast<const DesktopWindow*>(FindDesktopWindow(kind));
    return window ? window->SaveToDesktop() : std::nullopt;
}

// Spellbooks of different schools share GumpKind::Book, so the kind alone can't tell them apart.
// The search goes from the gump to its owner and compares that object's book type. The null check
// passes over gumps whose owner is not a spellbook.
CGump* FindBookOf(MacroWindow window)
{
    return FindGumpIf<CGump>([type = GetSpellbookOfWindow(window)](const CGump& gump) {
        const CSpellbook* book = AsSpellbook(FindObjectBySerial(gump.owner));
        return gump.kind == GumpKind::Book && book && book->GetType() == type;
    });
}

struct OwnThings : testing::Test, PlayedClient {
    // Replaces the whole macro list with one macro on F10 and plays it through the keyboard. It
    // returns after the runner has no actions left, plus 300 ms for the effects of the last one.
    // Whatever was in Macros before the call is lost, so a list that matters has to be set after
    // the last Run.
    void Run(std::vector<MacroAction> actions)
    {
        Macros::Get().list = {{Key::F10, {}, std::move(actions)}};
        PressKey(Key::F10);
        EXPECT_TRUE(WaitUntil([] { return MacroRunner::Get().remaining.empty(); }));
        Wait(300);
    }

    void Run(MacroActionType type, MacroWindow window) { Run({{type, static_cast<int>(window)}}); }

    // Leaves the state that ExpectEverythingBack looks for, then quits. A failing ASSERT ends just
    // this method and not the test that called it, which is why callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    void SettleInAndQuit()
    {
        for (const auto& [window, kind] : kWindows) {
            Run(Open, window);
            ASSERT_NE(FindDesktopWindow(kind), nullptr) << static_cast<int>(kind);
            FindDesktopWindow(kind)->MoveTo(PlaceOf(kind));
        }
        Run({{AlwaysRun}});
        // Must follow the last Run, which would otherwise put its own macro in place of the
        // greeting.
        Macros::Get().list = {kGreeting};
        SetIgnoredPlayers({{"Pest", kPest}});
        SaveIgnoreList(FilterList::Players);
        QuitClient();
        ASSERT_TRUE(WaitUntil([this] { return !IsRunning(); }));
    }

    void ExpectEverythingBack()
    {
        EXPECT_TRUE(PlaySettings::Get().alwaysRun);
        EXPECT_TRUE(IsIgnoredSerial(kPest));
        // Compares the entire list, so a macro left over from Run fails here just as a missing
        // greeting does.
        EXPECT_TRUE(Macros::Get().list == std::vector{kGreeting});
        for (const auto& [window, kind] : kWindows) {
            const auto find = [kind = kind] { return FindDesktopWindow(kind); };
            // Windows may appear some time after the login, hence the long limit of 8000 ms. The
            // && keeps Position from being called on null when the wait runs out.
            EXPECT_TRUE(WaitUntil(find, 8000) && find()->Position() == PlaceOf(kind)) << static_cast<int>(kind);
        }
    }
};

TEST_F(OwnThings, NewCharacterStartsWithTheBeginnersWindows)
{
    // The file has to be in the client's folder before the login, because its windows are expected
    // as soon as the character is in the world.
    folder.Write("desktop.nwb", SampleFolderCopy().Read("desktop.nwb"));
    LogIn();
    for (const DesktopKind kind : {DesktopKind::MenuBar, DesktopKind::Radar, DesktopKind::Paperdoll})
        EXPECT_NE(FindDesktopWindow(kind), nullptr) << static_cast<int>(kind);
    // The file's "large" radar is art 5010.
    EXPECT_EQ(FindDesktopWindow(DesktopKind::Radar)->Art(), 5010);
    Screenshot("own_beginner");
}

TEST_F(OwnThings, ComeBackAfterARestart)
{
    LogIn();
    ASSERT_NO_FATAL_FAILURE(SettleInAndQuit());
    LogIn();
    ExpectEverythingBack();
}

TEST_F(OwnThings, ComeBackFromTheServerToAnEmptyFolder)
{
    server.characterListFlags |= kServerKeepsSettings;
    // Read before the first login, so that putting it back later undoes everything the first visit
    // wrote there.
    const std::string freshSettings = folder.Read("kr.cfg");
    LogIn();
    ASSERT_NO_FATAL_FAILURE(SettleInAndQuit());
    // With the desktop folder and the ignore list gone and the settings file as it was before
    // play, what ExpectEverythingBack finds can't come from these files.
    folder.Remove("Desktop");
    folder.Remove(kIgnoreListFileName);
    folder.Write("kr.cfg", freshSettings);

    // The login is done step by step because the uploads have to go out before the world is
    // entered. The first Enter sends the password, the second picks the server, and the one after
    // the uploads picks the character.
    StartAtLogin();
    Type(UniStrFromAscii(kTestPassword));
    for (int screen = 0; screen < 2; ++screen) {
        PressKey(Key::Enter);
        Wait(300);
    }
    // An upload is recorded with its packet id and two length bytes. BeginPacket starts a header
    // of its own, so these three are cut off: of a recorded packet of 103 bytes, 100 are sent
    // back.
    constexpr std::size_t kHeaderSize = 3;
    for (const Bytes& upload : server.Received(PacketId::ConfigFile))
        server.NewestLink().Send(BeginPacket(PacketId::ConfigFile).Append(ByteSpan(upload).subspan(kHeaderSize)));
    PressKey(Key::Enter);
    ASSERT_TRUE(WaitUntil(IsInWorld));
    Wait(300);
    ExpectEverythingBack();
}

TEST_F(OwnThings, MacrosOpenShrinkAndCloseWindows)
{
    LogIn();
    for (const auto& [window, kind] : kWindows) {
        SCOPED_TRACE(static_cast<int>(window));
        Run(Open, window);
        ASSERT_NE(FindDesktopWindow(kind), nullptr);
        // The radar is opened and closed like the others but takes no part in shrinking.
        if (window != MacroWindow::Overview) {
            Run(Minimize, window);
            EXPECT_TRUE(FindDesktopWindow(kind)->IsMinimized());
            Run(Maximize, window);
            EXPECT_FALSE(FindDesktopWindow(kind)->IsMinimized());
        }
        Run(Close, window);
        EXPECT_EQ(FindDesktopWindow(kind), nullptr);
    }
    // These two are looked up by gump kind, not through the desktop.
    for (const auto& [window, kind] :
         {std::pair{MacroWindow::Configuration, GumpKind::Options}, {MacroWindow::PartyManifest, GumpKind::Party}}) {
        SCOPED_TRACE(static_cast<int>(window));
        Run(Open, window);
        EXPECT_NE(FindGumpOfKind(kind), nullptr);
        Run(Close, window);
        EXPECT_EQ(FindGumpOfKind(kind), nullptr);
    }
    // The buff icons are already open after the first login, so the first toggle has to close them
    // and the second has to open them again.
    for (const bool open : {false, true}) {
        Run({{ToggleBuffIconWindow}});
        EXPECT_EQ(FindDesktopWindow(DesktopKind::BuffIcons) != nullptr, open);
    }
    Run(Open, MacroWindow::Journal);
    Run({{CloseGumps}});
    EXPECT_EQ(FindDesktopWindow(DesktopKind::Journal), nullptr);
}

TEST_F(OwnThings, MacrosOpenShrinkAndCloseTheMailThePartyChatAndEveryBook)
{
    using enum MacroWindow;
    LogIn();
    // Asks the test server for the books first; the macros below can only open spellbooks that the
    // player has.
    Say(u".spellbooks");
    // The windows are found in three ways: by desktop kind, by gump kind and by book type. A
    // std::function for each lets one loop treat them alike, and the lookup runs afresh at each
    // check, so no pointer is kept across a Close.
    const std::pair<MacroWindow, std::function<CGump*()>> windows[] = {
        {Mail, [] { return FindDesktopWindow(DesktopKind::MessengerList); }},
        {PartyChat, [] { return FindGumpOfKind(GumpKind::PartyChat); }},
        {NecroSpellbook, [] { return FindBookOf(NecroSpellbook); }},
        {PaladinSpellbook, [] { return FindBookOf(PaladinSpellbook); }},
        {BushidoSpellbook, [] { return FindBookOf(BushidoSpellbook); }},
        {NinjitsuSpellbook, [] { return FindBookOf(NinjitsuSpellbook); }},
        {SpellWeavingSpellbook, [] { return FindBookOf(SpellWeavingSpellbook); }},
    };
    for (const auto& [window, find] : windows) {
        SCOPED_TRACE(static_cast<int>(window));
        Run(Open, window);
        // An opened window may depend on an answer from the server, so it is waited for. The
        // ASSERT also keeps the checks below from using a null pointer.
        ASSERT_TRUE(WaitUntil([&find] { return find() != nullptr; }));
        Run(Minimize, window);
        EXPECT_TRUE(find()->IsMinimized());
        Run(Maximize, window);
        EXPECT_FALSE(find()->IsMinimized());
        Run(Close, window);
        // The party chat is the one window that Close does not find.
        EXPECT_EQ(find() == nullptr, window != PartyChat);
    }
}

TEST_F(OwnThings, EveryOtherKindOfPlaceComesBackToo)
{
    constexpr int kMobiles = 5;
    using enum DesktopKind;
    LogIn();
    // The buff icons open by themselves at the first login.
    ASSERT_NE(FindDesktopWindow(BuffIcons), nullptr);
    WindowSettings::Get().currentStatusGump = true;
    // The target system is switched on before a mobile is selected; the status window that follows
    // from the two is awaited further down.
    Run({{ToggleTargetSystem}, {SelectNearest, kMobiles}});
    Run(Open, MacroWindow::Configuration);
    Run(Open, MacroWindow::Chat);
    // The chat first asks for a name in a framed window. Typing before that window is there would
    // send the letters elsewhere.
    WaitFor<CFramedWindow>();
    Type(u"Wren\r");
    WaitFor<CChatWindow>();
    Run(Open, MacroWindow::Mail);
    WaitFor<CTargetStatusGump>();
    for (const DesktopKind kind : {Options, Chat, MessengerList, BuffIcons, TargetStatus, MenuBar})
        FindDesktopWindow(kind)->MoveTo(PlaceOf(kind));

    // The icon is moved by dragging instead of MoveTo, so its place is not
    // PlaceOf(ItemProperties). That is why the records taken below are compared after the restart
    // and not the computed places.
    const Point icon = Middle(WaitFor<ItemPropertyIcon>());
    Drag(icon, icon + Point{40, 30});
    const auto allowPopupHelp = [] {
        SettingsInUse::Get().popupHelpShown = SettingsInUse::Get().popupHelpDecided =
            HelpSettings::Get().popupHelpSticky = true;
    };
    allowPopupHelp();
    ShowPopupHelp(u"A signpost");
    const Point popup = Middle(WaitFor<CBorderedTextWindow>());
    Drag(popup, popup + Point{150, 120});
    // Read back after the drag rather than worked out from the offset, so the later comparison
    // holds wherever the drag really ended.
    const Point popupPlace = WaitFor<CBorderedTextWindow>().Position();
    ClosePopupHelp();
    GetWindow().maximized = true;

    std::map<DesktopKind, DesktopRecord> before;
    // value() throws if a window is missing, which fails the test here instead of comparing empty
    // records later. The message list is left out because it does not return by itself; it gets
    // its own check after the restart.
    for (const DesktopKind kind : {Options, Chat, BuffIcons, TargetStatus, MenuBar, ItemProperties})
        before[kind] = Saved(kind).value();
    // Had the drag failed, the icon would return to its starting place and the comparison after
    // the restart would pass without proving anything.
    EXPECT_NE(before[ItemProperties].at, (Point{2000, 2000})) << "the icon stayed where it starts";
    QuitClient();
    ASSERT_TRUE(WaitUntil([this] { return !IsRunning(); }));

    LogIn();
    EXPECT_TRUE(GetWindow().maximized);
    // The chat asks the server again, and that wants the name.
    WaitFor<CFramedWindow>();
    Type(u"Wren\r");
    // A target has to be selected again for its status window to show. ToggleTargetSystem is not
    // repeated, so the window also depends on the system still being switched on.
    Run({{SelectNearest, kMobiles}});
    // Without a staff connection the mail waits to be asked for.
    EXPECT_EQ(FindDesktopWindow(MessengerList), nullptr);
    Run(Open, MacroWindow::Mail);
    EXPECT_EQ(FindDesktopWindow(MessengerList)->Position(), PlaceOf(MessengerList));
    for (const auto& [kind, record] : before) {
        const auto find = [kind = kind] { return Saved(kind); };
        EXPECT_TRUE(WaitUntil([&find] { return find().has_value(); })) << static_cast<int>(kind);
        // value_or gives an empty record when the wait above has failed, so the loop reports this
        // kind and goes on to the others instead of throwing.
        EXPECT_EQ(find().value_or(DesktopRecord{}).at, record.at) << static_cast<int>(kind);
    }
    allowPopupHelp();
    ShowPopupHelp(u"A signpost");
    EXPECT_EQ(WaitFor<CBorderedTextWindow>().Position(), popupPlace);
}

TEST_F(OwnThings, MacrosReachTheServer)
{
    constexpr int kAnatomy = 1;
    constexpr int kHeal = 4;
    constexpr int kRightHand = 2;
    constexpr int kHostiles = 1;
    constexpr int kMobiles = 5;
    // Each case names the id of a packet that its actions must cause. The order matters, since all
    // cases share one session: LastSkill repeats the skill used just before it, LastSpell the
    // spell cast earlier, and the second ArmDisarm puts back on (0x13) the sword that the first
    // took off (0x07). Some names are written in full because inside a fixture a method such as
    // PlayedClient's Say hides the enumerator.
    const struct {
        std::vector<MacroAction> actions;
        std::uint8_t packet;
    } cases[] = {
        {{{MacroActionType::Say, 0, u"a"}}, 0xAD},
        {{{Emote, 0, u"b"}}, 0xAD},
        {{{Whisper, 0, u"c"}}, 0xAD},
        {{{Yell, 0, u"d"}}, 0xAD},
        {{{Walk, 2}}, 0x02},
        {{{OpenDoor}}, 0x12},
        {{{Bow}}, 0x12},
        {{{Salute}}, 0x12},
        {{{InvokeVirtue, 1}}, 0x12},
        {{{UseSkill, kAnatomy}}, 0x12},
        {{{LastSkill}}, 0x12},
        {{{CastSpell, kHeal}, {WaitForTarget}, {TargetSelf}}, 0x6C},
        {{{AllNames}}, 0x09},
        {{{TargetNext}, {AttackLast}}, 0x05},
        {{{LastSpell}, {WaitForTarget}, {MacroActionType::LastTarget}}, 0x6C},
        {{{ArmDisarm, kRightHand}}, 0x07},
        {{{Delay, 0, u"22"}, {ArmDisarm, kRightHand}}, 0x13},
        {{{LastObject}}, 0x06},
        {{{EquipLastWeapon}}, 0xD7},
        {{{PrimaryAbility}}, 0xD7},
        {{{SecondaryAbility}}, 0xD7},
        {{{Open, static_cast<int>(MacroWindow::Guild)}}, 0xD7},
        {{{Open, static_cast<int>(MacroWindow::QuestLog)}}, 0xD7},
        {{{SetUpdateRange, 0, u"10"}}, 0xC8},
        {{{ModifyUpdateRange, 0, u"2"}}, 0xC8},
        {{{IncreaseUpdateRange}}, 0xC8},
        {{{DecreaseUpdateRange}}, 0xC8},
        {{{MaxUpdateRange}}, 0xC8},
        {{{MinUpdateRange}}, 0xC8},
        {{{DefaultUpdateRange}}, 0xC8},
        {{{ToggleTargetSystem}, {SelectNearest, kMobiles}, {UseSelectedTarget}}, 0x06},
        {{{SelectNext, kMobiles}, {LastSpell}, {WaitForTarget}, {CurrentTarget}}, 0x6C},
        {{{Open, static_cast<int>(MacroWindow::Backpack)}}, 0x06},
        {{{BandageSelf}}, 0xBF},
        {{{SelectPrevious, kMobiles}, {BandageTarget}}, 0xBF},
        {{{SelectNearest, kHostiles}, {AttackSelectedTarget}}, 0x05},
        {{{WarPeace}}, 0x72},
        {{{Open, static_cast<int>(MacroWindow::Chat)}}, 0xB5},
    };
    LogIn();
    WindowSettings::Get().currentStatusGump = true;
    // The same hand has two numbers here: 2 as the argument of ArmDisarm and 1 as the layer in
    // which the server puts the sword.
    constexpr int kRightHandLayer = 1;
    constexpr std::uint8_t kEnemy = 5;
    GetScene().Wear(GetScene().Player(), kRightHandLayer, {.name = "a sword", .graphic = SampleArt::kSword});
    const SceneObject& player = GetScene().Player();
    // Stands two tiles from the player, so the cases that attack or select a hostile have somebody
    // to find.
    GetScene().AddMobile({.name = "a foe",
                          .graphic = player.graphic,
                          .position = player.position + TilePos{0, 2, 0},
                          .notoriety = kEnemy});
    Wait(300);
    // Gives LastObject something to repeat; the case expects a use request, 0x06.
    UseObject(*GetPlayer().GetEquipment(kLayerBackpack));
    for (const auto& [actions, packet] : cases) {
        // Several cases share an id, such as 0x12, 0xC8 and 0xD7, and the server keeps what
        // earlier cases sent. Growth of the count is therefore what shows that this case sent
        // something.
        const std::size_t before = server.Received(PacketId{packet}).size();
        Run(actions);
        Wait(500); // Requests for an update range are spaced.
        EXPECT_GT(server.Received(PacketId{packet}).size(), before) << FindMacroAction(actions.back().type)->name;
    }
}

TEST_F(OwnThings, MacrosLeaveTheirLinesInTheJournal)
{
    LogIn();
    GetWindow().clipboard = u"from the clipboard";
    for (const auto& [type, text] : {std::pair{SaveDesktop, u"Done saving desktop."},
                                     {KillGumpOpen, u"Cancelled opening containers."},
                                     {UpdateRangeInfo, u"Current update range is"},
                                     {Paste, u"from the clipboard"}}) {
        Run({{type}});
        // Paste leaves its text waiting in the line being typed, so it takes this further step to
        // bring it into the journal. The other three write there themselves.
        if (type == Paste)
            Say(u"");
        // Looks at the newest entry alone and for a part of its text, because the line about the
        // update range goes on after the words given here.
        EXPECT_NE(Journal::Get().entries.back().text.find(text), CUnicodeString::npos) << FindMacroAction(type)->name;
    }
}

TEST_F(OwnThings, PlayerToIgnoreIsPickedInTheWorld)
{
    LogIn();
    Run(Open, MacroWindow::Configuration);
    OptionsGump& options = WaitFor<OptionsGump>();
    options.SelectPage(FilterPage::kPage);
    constexpr Point kFirstIgnoreLine{320, 152};
    constexpr Point kOkay{470, 412};
    const Point place = options.Position();
    // Starts the picking of a player for the first line; the next click in the world supplies the
    // answer.
    DoubleClick(place + kFirstIgnoreLine);
    // Takes the window out of the way of the click on the person. It is moved back afterwards
    // because kOkay is counted from its old place.
    options.MoveTo({700, 500});
    const Serial pest = Named("Perrin").serial;
    Click(PointOn(pest));
    options.MoveTo(place);
    Screenshot("own_ignored");
    // A picked player is not ignored until the page is confirmed, which is what the check after
    // the click on the button completes.
    EXPECT_FALSE(IsIgnoredSerial(pest));
    Click(place + kOkay);
    EXPECT_TRUE(IsIgnoredSerial(pest));
}

TEST_F(OwnThings, F1OpensHelp)
{
    LogIn();
    PressKey(Key::F1);
    EXPECT_NE(FindGump<CContextHelpGump>(), nullptr);
}

TEST_F(OwnThings, MacrosFlipSwitches)
{
    LogIn();
    // Fixes the start of a chain in which each macro must change the value: EnableRangeColor makes
    // it true, DisableRangeColor false, and ToggleRangeColor true again. Starting from true, the
    // first of them would change nothing.
    WorldViewSettings::Get().colorOutOfRange = false;
    for (const auto& [type, setting] : {std::pair{CircleTrans, &WorldViewSettings::Get().useCircleTrans},
                                        {EnableRangeColor, &WorldViewSettings::Get().colorOutOfRange},
                                        {DisableRangeColor, &WorldViewSettings::Get().colorOutOfRange},
                                        {ToggleRangeColor, &WorldViewSettings::Get().colorOutOfRange}}) {
        const bool before = *setting;
        Run({{type}});
        EXPECT_NE(*setting, before) << FindMacroAction(type)->name;
    }
}

} // namespace
