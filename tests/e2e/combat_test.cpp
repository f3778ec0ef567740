/*
 * Plays status bars, spells, skills, abilities, macros, buffs and death through the real windows,
 * and checks both ends: the packets that reached the server and what the client then shows. Free
 * functions search a window's tree of gumps for parts by type or label, and the fixture turns
 * gestures and one-key macros into steps that settle before the next. That settling matters
 * throughout, since two quick clicks would count as a double click and an answer may still be on
 * its way. Some tests also save the desktop, start again and look for the same state.
 */
#include <gtest/gtest.h>

#include "client2d/ui/controls/input_control.h"
#include "client2d/ui/dialogs/waiting_gump.h"
#include "client2d/ui/pieces/pictures.h"
#include "client2d/windows/game/combat/ability_book.h"
#include "client2d/windows/game/combat/fighting_style_gump.h"
#include "client2d/windows/game/combat/target_gumps.h"
#include "client2d/windows/game/magic/icons.h"
#include "client2d/windows/game/magic/spellbook_gump.h"
#include "client2d/windows/game/skills/skill_gump.h"
#include "client2d/windows/game/status/buff_bar.h"
#include "client2d/windows/game/status/status_gump.h"
#include "client2d/windows/game/view/game_view.h"
#include "client2d/windows/window_kinds.h"
#include "client_support/played_client.h"
#include "data/journal.h"
#include "net/requests/text_requests.h"
#include "net/requests/typed_command.h"
#include "net/requests/world_requests.h"
#include "sample_data/catalog.h"
#include "seam/macro_ui.h"
#include "session/macros/macro.h"
#include "settings/options.h"
#include "settings/play_settings.h"
#include "test_server/scene/vitals.h"
#include "world/combat/target_cycling.h"
#include "world/combat/weapon_abilities.h"
#include "world/magic/spellbook.h"
#include "world/objects/target_mode.h"
#include "world/objects/world_objects.h"
#include "world/status/skill_groups.h"
#include "world/war_mode.h"

namespace {

using Action = MacroActionType;

// Skills and spells are numbered separately: kAnatomy is a skill, the others are spells. So 4 is
// Heal here, while the Weaponcraft icon below sends skill "4 0".
constexpr int kAnatomy = 1, kHeal = 4, kBless = 17, kFireball = 18;

// Walks depth first with a parent before its children, so the indices that tests use follow the
// order of the tree. The dynamic_cast also finds classes derived from T.
template <class T>
void Collect(CGump& gump, std::vector<T*>& found)
{
    if (T* wanted = dynamic_cast<T*>(&gump))
        found.push_back(wanted);
    for (const auto& child : gump.Children())
        Collect(*child, found);
}

template <class T>
std::vector<T*> PartsOf(CGump& gump)
{
    std::vector<T*> found;
    Collect(gump, found);
    return found;
}

// Throws when no label has exactly this text, which lets tests use EXPECT_NO_THROW as a check that
// a text is shown.
CLabelGump& Label(CGump& window, std::u16string_view text)
{
    for (CLabelGump* label : PartsOf<CLabelGump>(window))
        if (label->Text() == text)
            return *label;
    throw std::runtime_error("no label " + UniStrToAscii(text));
}

/// The buttons on the same row or page as the label.
std::vector<CButtonGump*> ButtonsBy(CGump& window, std::u16string_view text)
{
    return PartsOf<CButtonGump>(*Label(window, text).Parent());
}

struct Combat : testing::Test, PlayedClient {
    Combat()
    {
        LogIn();
        SetOnOffOption("CurrentStatusGump", true);
    }

    /// Presses the key of a macro with this one action.
    void RunMacro(Action type, int choice = 0)
    {
        // Replaces the whole list, so F1 is free again for each call. The choice is a window, a
        // spell or a kind of target, depending on the action.
        Macros::Get().list = {{.key = Key::F1, .actions = {{type, choice}}}};
        PressKey(Key::F1);
        Settle();
    }

    template <class T>
    T& Open(MacroWindow window)
    {
        RunMacro(Action::Open, static_cast<int>(window));
        return WaitFor<T>();
    }

    /// Until the server has answered and no click can become a double one.
    void Settle() { Wait(2 * kDoubleClickTime); }

    // Callers look their windows up again afterwards instead of using references from before the
    // restart.
    void SaveAndComeBack()
    {
        SaveDesktopFile();
        Start();
        clock.Advance(10'000); // Past the splash.
        Settle();
        LogIn();
    }

    void Tap(const CGump& gump)
    {
        Click(gump);
        Settle();
    }

    // Searches everything received since the start, not only the newest packet. A packet that was
    // already sent once therefore passes at once and proves nothing about a second one.
    bool ServerGot(const PacketBuffer& packet)
    {
        return WaitUntil([&] { return std::ranges::count(server.received, packet.Data()) != 0; }, 1000);
    }

    static bool JournalHas(std::u16string_view text)
    {
        return std::ranges::any_of(Journal::Get().entries,
                                   [text](const JournalEntry& entry) { return entry.text.find(text) != text.npos; });
    }

    // The short first move starts the drag off the mobile, and the second carries the bar to its
    // place. If the mobile has a bar already, that same one is returned. The result is
    // dereferenced unchecked, so the mobile must be in view.
    CStatusGump& PullBar(Serial mobile, Point to)
    {
        const Point from = PointOn(mobile);
        Press(from);
        MoveMouse(from + Point{8, 8});
        MoveMouse(to);
        Release(to);
        Settle();
        return *FindGump<CStatusGump>(mobile);
    }

    CStatusGump& PullBar(std::string_view name, Point to) { return PullBar(Named(name).serial, to); }

    // The new icon is found by its type alone and not by its source.
    template <class T>
    T& PullIconOff(const CGump& source, Point to)
    {
        Drag(Middle(source), to);
        Settle();
        return WaitFor<T>();
    }
};

} // namespace

TEST_F(Combat, TheStatusWindowShowsTheNumbersLocksAStatAndBecomesABar)
{
    auto& status = Open<CStatusGump>(MacroWindow::Status);
    EXPECT_NO_THROW(Label(status, u"500"));
    // Two taps step the lock twice, and the packet with state 2 is the one looked for. The button
    // is searched anew for the second tap.
    Tap(*PartsOf<CButtonGump>(status).at(1));
    Tap(*PartsOf<CButtonGump>(status).at(1));
    EXPECT_TRUE(ServerGot(BeginExtendedPacket(ExtendedCommand::StatLock).U8(1).U8(2)));

    Hurt(GetScene(), GetScene().Player(), 40);
    Settle();
    const CGaugeGump& health = *PartsOf<CGaugeGump>(status).front();
    // 40 of 70 hits are lost, so 30/70 of the gauge should be filled, give or take 4 pixels.
    EXPECT_NEAR(health.FilledWidth(), health.Width() * 30 / 70.0, 4);
    Screenshot("status");

    DoubleClick(Middle(status));
    EXPECT_TRUE(status.IsMinimized());
    Screenshot("status_bar");
    // Addresses are compared because pulling off the player or asking by macro must reuse the open
    // window, not make a second one. Only the macro brings it back to full size.
    EXPECT_EQ(&PullBar(GetPlayer().GetSerial(), {300, 380}), &status);
    EXPECT_TRUE(status.IsMinimized()) << "pulled off the player";
    EXPECT_EQ(&Open<CStatusGump>(MacroWindow::Status), &status);
    EXPECT_FALSE(status.IsMinimized()) << "asked for again";
    Click(status, MouseButton::Right);
    EXPECT_TRUE(ServerGot(BeginExtendedPacket(ExtendedCommand::CloseStatusBar).U32(GetPlayer().GetSerial())));
}

TEST_F(Combat, APetIsRenamedOnItsBarAndBarsMoveAsAGroup)
{
    const Serial pet = Named("Ash").serial;
    CStatusGump& bar = PullBar("Ash", {300, 380});
    Tap(*PartsOf<InputControl>(bar).at(0));
    // Typing adds to the name in the field. The "9" is refused and must be gone again, because
    // "en" then makes "Ashen".
    Type(u"9\r");
    WaitFor<CWaitingGump>().Dismiss();
    EXPECT_TRUE(server.Received(PacketId::Rename).empty());
    Tap(*PartsOf<InputControl>(bar).at(0));
    Type(u"en\r");
    EXPECT_TRUE(ServerGot(BuildRenamePacket(pet, "Ashen")));

    // Let go 5 pixels too far right and 4 too low, and still expected flush below the first bar:
    // it snaps. From then on, dragging one moves both.
    CStatusGump& second = PullBar("a troll", {305, 380 + bar.Height() + 4});
    EXPECT_EQ(second.Position(), bar.Position() + (Point{0, bar.Height()}));
    const Point before = bar.Position();
    Drag(Middle(second), Middle(second) + Point{60, -30});
    EXPECT_EQ(bar.Position(), before + (Point{60, -30}));
    Screenshot("bars");
}

TEST_F(Combat, TheBarsOfAPartyLineUp)
{
    // Both bars are open before the party exists and are never dragged, so only joining can line
    // them up.
    const CStatusGump& maren = OpenGump<CStatusGump>(Named("Maren").serial, true);
    const CStatusGump& tobin = OpenGump<CStatusGump>(Named("Tobin").serial, true);
    Say(u".party");
    Say(u"/accept");
    Settle();
    Say(u"/add");
    Settle();
    EXPECT_EQ(tobin.Position(), maren.Position() + (Point{0, maren.Height()}));
}

TEST_F(Combat, ABarOutlivesTheSightOfItsMobileAndAsksAgain)
{
    const CStatusGump& bar = PullBar("a troll", {300, 380});
    GetScene().Teleport(SamplePlace::kFreePlot);
    Settle();
    ASSERT_EQ(FindMobile(bar.owner), nullptr);
    // Changed on the server while the troll is out of the client's sight. The bar can show 5 only
    // by getting the status again after the return.
    Named("a troll").hits = 5;
    GetScene().Teleport(SamplePlace::kStart);
    Settle();
    EXPECT_EQ(bar.Status().hits.current, 5);
}

TEST_F(Combat, ASpellIsCastFromTheBookAtATargetAndFromItsIconAtABar)
{
    const Serial troll = Named("a troll").serial;
    auto& book = Open<CSpellbookGump>(MacroWindow::MageSpellbook);
    book.MoveTo({230, 190});
    Screenshot("spellbook_index");
    Tap(*PartsOf<CButtonGump>(book).at(1));
    Tap(Label(book, u"Fireball"));
    EXPECT_EQ(book.LeftPage(), 24);
    Screenshot("spellbook");

    Tap(*ButtonsBy(book, u"Fireball").at(0));
    // A cast from the book names the book, while the cast from the icon further down sends 0. The
    // two packets differ, so ServerGot cannot take one for the other.
    EXPECT_TRUE(ServerGot(BuildCastSpellPacket(kFireball, book.owner)));
    ASSERT_TRUE(IsTargetMode());
    Click(PointOn(troll));
    const auto cursor = TargetMode::Get().cursorId;
    EXPECT_TRUE(ServerGot(BuildTargetResponse({0, cursor, 1, troll, Named("a troll").position, SampleBody::kTroll})));
    Settle();
    // Each fireball takes 25 here: 70 falls to 45, and the second one, aimed by tapping the bar,
    // leaves 20.
    EXPECT_EQ(FindMobile(troll)->hits.current, 45);
    EXPECT_EQ(PartsOf<CTargetGump>(WaitFor<CGameViewGump>()).size(), 1u);

    auto& icon = PullIconOff<CSpellIconGump>(*PartsOf<CSpellIconGump>(book).at(1), {60, 300});
    const CStatusGump& bar = PullBar("a troll", {100, 400});
    DoubleClick(Middle(icon));
    EXPECT_TRUE(ServerGot(BuildCastSpellPacket(kFireball, 0)));
    Settle();
    Tap(bar);
    EXPECT_EQ(bar.Status().hits.current, 20);
    Screenshot("casting");
}

TEST_F(Combat, SkillsAreUsedLockedRegroupedAndKept)
{
    auto& skills = Open<CSkillGump>(MacroWindow::Skills);
    EXPECT_TRUE(server.Received(PacketId::Skills).empty()) << "the list must not be echoed as lock requests";
    // Groups count from 1 and the name fields from 0. The field is looked up on every call, so the
    // lambda still holds after the list has been rebuilt.
    const auto heading = [&](int group) -> CGump& { return *PartsOf<InputControl>(skills).at(group - 1); };
    Tap(*PartsOf<CButtonGump>(*heading(3).Parent()).front());

    Tap(*ButtonsBy(skills, u"Anatomy").front());
    EXPECT_TRUE(ServerGot(BuildTextCommandPacket(TextCommand::UseSkill, "1 0")));
    // The same gain has to show in the journal and in the list, where the row must read 14.7 too.
    EXPECT_TRUE(JournalHas(u"Your skill in Anatomy has increased by 1.0%.  It is now 14.7%."));
    EXPECT_NO_THROW(Label(skills, u"14.7"));
    Tap(*ButtonsBy(skills, u"Anatomy").back());
    EXPECT_TRUE(ServerGot(BuildSkillLockPacket(kAnatomy, 1)));

    auto& icon = PullIconOff<CSkillIconGump>(Label(skills, u"Weaponcraft"), {560, 300});
    DoubleClick(Middle(icon));
    EXPECT_TRUE(ServerGot(BuildTextCommandPacket(TextCommand::UseSkill, "4 0")));
    Screenshot("skills");

    Drag(Middle(Label(skills, u"Anatomy")), Middle(heading(4)));
    Settle();
    Tap(heading(4));
    // The letters are added to the name "Magic" and make "Magicks". Group, name and the open
    // window must then all survive the restart.
    Type(u"ks\r");
    SaveAndComeBack();
    EXPECT_EQ(GetSkillGroup(kAnatomy), 4);
    EXPECT_EQ(GetSkillGroupName(4), u"Magicks");
    EXPECT_NE(FindGump<CSkillGump>(), nullptr);
}

TEST_F(Combat, AFightWithAnArmedAbilityEndsInACorpse)
{
    const Serial troll = Named("a troll").serial;
    auto& book = Open<CCombatAbilityBookGump>(MacroWindow::CombatBook);
    Screenshot("ability_book");
    DoubleClick(Middle(*PartsOf<CAbilityIconGump>(book).at(1)));
    EXPECT_TRUE(ServerGot(BuildTypedCommandPacket(GetPlayer().GetSerial(), kArmAbilityCommand, {11})));
    Tap(*ButtonsBy(book, u"Primary").at(0));
    Tap(Label(book, u"Twin Strike"));
    Screenshot("ability_page");
    Click(book, MouseButton::Right);

    RunMacro(Action::ToggleTargetSystem);
    ASSERT_TRUE(IsTargetSystemOn());
    // War mode has to come first, as it makes the double click on the troll an attack.
    RunMacro(Action::WarPeace);
    DoubleClick(PointOn(troll));
    EXPECT_TRUE(ServerGot(BuildAttackRequest(troll)));
    // Waits for exactly 70 - 28 = 42 hits, by which time the armed ability must be spent. Blows
    // take time, hence the longer limit.
    ASSERT_TRUE(WaitUntil([&] { return FindMobile(troll)->hits.current == 70 - 28; }, 10'000));
    EXPECT_EQ(WeaponAbilities::Get().armed, 0);
    EXPECT_NO_THROW(Label(WaitFor<CTargetStatusGump>(), u"a troll"));
    Screenshot("fight");

    ASSERT_TRUE(WaitUntil([&] { return FindMobile(troll) == nullptr; }, 10'000));
    Wait(2000);
    EXPECT_EQ(FindGump<CTargetStatusGump>(), nullptr);
    DoubleClick(PointOn(Named("a troll's corpse").serial));
    EXPECT_TRUE(WaitUntil([] { return FindGumpOfKind(WindowKind::Container) != nullptr; }));
    Screenshot("corpse");
}

TEST_F(Combat, MacrosSelectBandageAndCastAtTheTarget)
{
    constexpr int kParty = 2, kFollower = 3;
    const SceneObject& pet = Named("Ash");
    RunMacro(Action::SelectNearest, kFollower);
    EXPECT_EQ(GetCurrentTarget(), nullptr) << "the target system is off";

    RunMacro(Action::ToggleTargetSystem);
    RunMacro(Action::SelectNext, kParty);
    EXPECT_TRUE(JournalHas(u"no party member"));
    RunMacro(Action::SelectNearest, kFollower);
    // The selected target is the player's own pet, so no attack may go out.
    RunMacro(Action::AttackSelectedTarget);
    EXPECT_TRUE(server.Received(PacketId::AttackRequest).empty());

    // Opened first, so that the client knows of the bandages that the macro is to use.
    SendPacket(BuildDoubleClickPacket(Named("a backpack").serial));
    Settle();
    RunMacro(Action::SelectNearest, kFollower);
    RunMacro(Action::BandageTarget);
    EXPECT_TRUE(ServerGot(BuildUseItemOnTargetPacket(Named("bandages").serial, pet.serial)));

    PlaySettings::Get().autoCastSpellTarget = true;
    RunMacro(Action::CastSpell, kHeal);
    const auto cursor = TargetMode::Get().cursorId;
    // Nobody clicked: with the setting on, the cursor is answered for the selected pet. The answer
    // carries 2, where that for Fireball carried 1.
    EXPECT_TRUE(ServerGot(BuildTargetResponse({0, cursor, 2, pet.serial, pet.position, pet.graphic})));

    PressKey(Key::Escape);
    EXPECT_EQ(FindGump<CTargetStatusGump>(), nullptr);
}

TEST_F(Combat, ABuffShowsUntilItEndsAlsoOnABarThatOpensLater)
{
    RunMacro(Action::ToggleBuffIconWindow);
    // The first toggle closed the window, so the buff arrives while no bar is open. The second
    // toggle must bring up a bar that already has it.
    ASSERT_EQ(FindGump<CBuffIconsGump>(), nullptr);
    RunMacro(Action::CastSpell, kBless);
    RunMacro(Action::ToggleBuffIconWindow);
    auto& bar = WaitFor<CBuffIconsGump>();
    ASSERT_EQ(bar.Icons().size(), 1u);
    const Point handle = bar.Position() + Point{15, 15};
    EXPECT_EQ(bar.GetTooltipText(handle + Point{30, 0}), u"Bless\nYour stats are raised by 10.\n1:30 left");
    Screenshot("buffs");

    // Each click turns the row around the handle: it began to the right, and after three turns the
    // icon is above. The pause keeps the clicks from becoming double ones.
    for (int turn = 0; turn < 3; ++turn) {
        Click(handle);
        Settle();
    }
    EXPECT_TRUE(bar.GetTooltipText(handle + Point{0, -30}).starts_with(u"Bless"));
    // 90,000 milliseconds are the 1:30 of the tooltip. With the icon gone only the handle is left,
    // and it must not have moved.
    clock.Advance(90'000);
    EXPECT_TRUE(WaitUntil([&] { return bar.Icons().empty(); }));
    EXPECT_EQ(Middle(bar), handle);
}

TEST_F(Combat, AGhostCannotCastUntilTheHealerRaisesIt)
{
    const CGump& icon = *OpenIcon(DesktopKind::SpellIcon, kBless, {40, 300});
    Say(u".die");
    Wait(5000);
    ASSERT_TRUE(GetPlayer().IsDead());
    DoubleClick(Middle(icon));
    Settle();
    EXPECT_TRUE(JournalHas(u"I am dead and cannot do that."));
    // Besides the message, no spell may be noted as cast. The same icon has to work again once the
    // healer has raised the player.
    EXPECT_EQ(SpellState::Get().lastSpell, 0);
    Screenshot("ghost");

    DoubleClick(PointOn(Named("Ione the healer").serial));
    Settle();
    DoubleClick(Middle(icon));
    EXPECT_TRUE(ServerGot(BuildCastSpellPacket(kBless, 0)));
}

TEST_F(Combat, IconsAndBooksComeBackWithTheDesktop)
{
    OpenIcon(DesktopKind::SpellIcon, kHeal, {40, 300});
    OpenIcon(DesktopKind::SkillIcon, kAnatomy, {100, 300});
    OpenIcon(DesktopKind::AbilityIcon, GetSecondaryAbility(), {200, 300});
    for (const DesktopKind kind : {DesktopKind::SpellIcon, DesktopKind::SkillIcon, DesktopKind::AbilityIcon})
        EXPECT_EQ(OpenIcon(kind, 99), nullptr);
    OpenFightingStyleGump().Minimize();
    // The book lies open at two pages with the even one on the left, so page 11 comes back as left
    // page 10.
    Open<CCombatAbilityBookGump>(MacroWindow::CombatBook).GoToPage(11);
    SaveAndComeBack();
    EXPECT_EQ(WaitFor<CSpellIconGump>().Position(), (Point{40, 300}));
    EXPECT_EQ(WaitFor<CSkillIconGump>().SaveToDesktop()->number, kAnatomy);
    EXPECT_EQ(WaitFor<CAbilityIconGump>().SaveToDesktop()->number, GetSecondaryAbility());
    EXPECT_TRUE(WaitFor<CFightingStyleGump>().IsMinimized());
    EXPECT_EQ(WaitFor<CCombatAbilityBookGump>().LeftPage(), 10);
}
