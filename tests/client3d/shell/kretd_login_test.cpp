// The 3D program against the test server: from the account screen through its windows into the town, and back to
// the account screen from what can go wrong on the way.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/text.h"
#include "chat/input_line.h"
#include "client3d/device/texture_manager.h"
#include "client3d/scene/model_node.h"
#include "client3d/scene/world/effects_3d.h"
#include "client3d/scene/world/game_view_3d.h"
#include "client3d/scene/world/object_views_3d.h"
#include "client3d/shell/keyboard_walk.h"
#include "client3d/shell/kretd_cursor.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/ui/lists.h"
#include "client3d/windows/chat/bark_gumps.h"
#include "client3d/windows/chat/input_line.h"
#include "client3d/windows/game/combat/ability_book.h"
#include "client3d/windows/game/commerce/shop_gumps.h"
#include "client3d/windows/game/documents/book_gump.h"
#include "client3d/windows/game/housing/house_builder.h"
#include "client3d/windows/game/hud/damage_numbers_3d.h"
#include "client3d/windows/game/hud/menu_bar.h"
#include "client3d/windows/game/hud/object_handles.h"
#include "client3d/windows/game/hud/popup_menu.h"
#include "client3d/windows/game/hud/radar_gump.h"
#include "client3d/windows/game/items/container_element.h"
#include "client3d/windows/game/items/container_gump.h"
#include "client3d/windows/game/magic/icons.h"
#include "client3d/windows/game/magic/spellbook_gumps.h"
#include "client3d/windows/game/paperdoll/paperdoll_gump.h"
#include "client3d/windows/game/status/status_gump.h"
#include "client3d/windows/game/status/status_values.h"
#include "client3d/windows/help/context_help.h"
#include "client3d/windows/login/account_login.h"
#include "client3d/windows/login/message_boxes.h"
#include "client3d/windows/login/shard_selection.h"
#include "client3d/windows/mahjong/mahjong_board.h"
#include "client3d/windows/server/generic_gump.h"
#include "data/client_paths.h"
#include "data/cliloc.h"
#include "data/enabled_features.h"
#include "data/journal.h"
#include "mahjong/mahjong_module.h"
#include "net/network.h"
#include "net/session_state.h"
#include "net/shard_pinger.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "sample_data/catalog.h"
#include "seam/macro_ui.h"
#include "seam/object_windows_ui.h"
#include "seam/world_presenter.h"
#include "session/desktop/desktop.h"
#include "session/login/login_data.h"
#include "session/login/logout.h"
#include "session/macros/macro.h"
#include "session/startup/system_survey.h"
#include "settings/player_files.h"
#include "settings/server_settings.h"
#include "support3d/played_kretd.h"
#include "test_server/scene/features.h"
#include "world/context_menu.h"
#include "world/housing/design_tools.h"
#include "world/housing/house_design.h"
#include "world/objects/container.h"
#include "world/objects/layer.h"
#include "world/objects/player_mobile.h"
#include "world/objects/target_mode.h"
#include "world/objects/world_objects.h"
#include "world/war_mode.h"

namespace {

/// The program's own steps, with a failed step failing the test.
struct KretdLogin : testing::Test, PlayedKretd {
    // An ASSERT inside a wrapper returns from the wrapper alone, so a test that has to stop there
    // puts the call in ASSERT_NO_FATAL_FAILURE.
    void RunPass() { ASSERT_TRUE(Step()); }
    void StartAtLogin() { ASSERT_TRUE(PlayedKretd::StartAtLogin()); }
    void EnterTheWorld() { ASSERT_TRUE(PlayedKretd::EnterTheWorld()); }
    void DismissNotice() { ASSERT_TRUE(PlayedKretd::DismissNotice()); }
};

} // namespace

TEST_F(KretdLogin, ThePasswordAndThreeEntersLeadThroughTheWindowsIntoTheTown)
{
    StartAtLogin();
    auto* login = static_cast<CInterfaceAccountLogin*>(Shown(LoginId::kAccountLogin));
    EXPECT_EQ(UniStrToUtf8(login->account->GetText()), kTestAccount);
    // The password field already has the keyboard, so the test types without clicking first.
    EXPECT_EQ(Interface().keyboardFocus, login->password.Get());

    Type(UniStrFromAscii(kTestPassword));
    PressEnter();
    // The list needs the server's answer, which arrives over several passes; the same holds for
    // the two waits below.
    ASSERT_TRUE(WaitUntil([] { return Shown(LoginId::kShardSelection) != nullptr; }));
    auto* shards = static_cast<CInterfaceShardSelectionGump*>(Shown(LoginId::kShardSelection));
    EXPECT_FALSE(shards->selectedName.empty());
    // The order has one entry for each shard the server told of, so none is dropped or doubled by
    // the sorting.
    EXPECT_EQ(shards->Order().size(), LoginData::Get().shards.size());

    PressEnter();
    ASSERT_TRUE(WaitUntil([] { return Shown(LoginId::kCharSelection) != nullptr; }));
    auto* characters = static_cast<CInterfaceCharSelection*>(Shown(LoginId::kCharSelection));
    EXPECT_GE(characters->usedSlots, 1);

    // Checked before the world is entered, so that finding the picture afterwards shows that the
    // entry loaded it.
    EXPECT_EQ(CTextureManager::Get().FindTexture(MakeClientPath("Particles\\spark.tga")), nullptr);
    PressEnter();
    ASSERT_TRUE(WaitUntil(IsInWorld));
    // The login windows must have closed with the entry, not merely lie behind the world.
    EXPECT_EQ(Shown(LoginId::kAccountLogin), nullptr);
    EXPECT_EQ(Shown(LoginId::kCharSelection), nullptr);
    // The particle pictures came with the world, and stay.
    const CTexture* spark = CTextureManager::Get().FindTexture(MakeClientPath("Particles\\spark.tga"));
    ASSERT_NE(spark, nullptr);
    EXPECT_TRUE(spark->IsResident());
    EXPECT_TRUE(spark->HasSurface());
}

TEST_F(KretdLogin, APartialInstallationLetsThePlayerIntoTheWorldWithoutAQuestion)
{
    StartAtLogin();
    // Set between the start and the entry, so the survey's flag is in place when the world opens.
    SystemSurvey::Get().record.flags |= kSurveyPartialInstall;
    EnterTheWorld();
    for (int pass = 0; pass < 10; ++pass)
        RunPass();

    // Walks the top windows from front to back. The cast gives null for whatever is not a message
    // box, and the id in the message tells which window failed.
    for (CElement* e = Interface().topFront; e != nullptr; e = e->NextSibling())
        EXPECT_EQ(dynamic_cast<CInterfaceMessageBox*>(e), nullptr) << "window " << e->id;
}

TEST_F(KretdLogin, TheShardListShowsEachShardsPingOnceItsRepliesHaveCome)
{
    StartAtLogin();
    Type(UniStrFromAscii(kTestPassword));
    PressEnter();
    ASSERT_TRUE(WaitUntil([] { return Shown(LoginId::kShardSelection) != nullptr; }));
    // Gathers the ping texts afresh on each call, and gives an empty list when the shard window is
    // not shown.
    const auto pings = [] {
        std::vector<std::string> shown;
        // A std::function because the visit calls itself for the children, which a plain auto
        // lambda cannot do by name.
        const std::function<void(const CElement&)> visit = [&](const CElement& e) {
            if (e.id == ShardId::kPing)
                shown.push_back(UniStrToUtf8(e.GetText()));
            for (const CElement* child = e.FirstChild(); child != nullptr; child = child->NextSibling())
                visit(*child);
        };
        if (const CElement* shards = Shown(LoginId::kShardSelection))
            visit(*shards);
        return shown;
    };
    // The count comes first, since the checks on the texts below would also pass over an empty
    // list.
    ASSERT_EQ(pings().size(), LoginData::Get().shards.size());
    for (const std::string& ping : pings())
        EXPECT_EQ(ping, "-");
    // The test's clock leaps 6000 ms at once, past the five seconds, without real waiting.
    clock.Advance(6000); // The first pings go out after five seconds.
    ASSERT_TRUE(WaitUntil([&] {
        GetShardPinger()->Update(); // The pinger's thread may sleep through the test.
        const std::vector<std::string> now = pings();
        return std::ranges::all_of(now, [](const std::string& ping) { return ping.ends_with("ms"); });
    }));
}

TEST_F(KretdLogin, AWrongPasswordIsToldAndLeadsBackToTheAccountScreen)
{
    StartAtLogin();
    Type(u"wrong");
    PressEnter();
    ASSERT_TRUE(WaitUntil([] { return Notice() == "The password is wrong. Please try again."; }));
    // The account screen is closed while the notice stands, and dismissing the notice is what
    // brings it back.
    EXPECT_EQ(Shown(LoginId::kAccountLogin), nullptr);
    DismissNotice();
    EXPECT_NE(Shown(LoginId::kAccountLogin), nullptr);
    EXPECT_TRUE(Notice().empty());
}

TEST_F(KretdLogin, ALoginServerThatRefusesIsToldAndLeadsBackToTheAccountScreen)
{
    StartAtLogin();
    ServerSettings::Get().loginServers.entries = {{.address = {0x7F000001, 1}}};
    Type(UniStrFromAscii(kTestPassword));
    PressEnter();
    // Nothing is awaited here: the notice has to be up by the time PressEnter returns.
    EXPECT_TRUE(Notice().starts_with("Couldn't connect to Kestral Online.")) << Notice();
    DismissNotice();
    EXPECT_NE(Shown(LoginId::kAccountLogin), nullptr);
}

TEST_F(KretdLogin, ALostConnectionIsToldAndLeadsBackToTheAccountScreen)
{
    ASSERT_NO_FATAL_FAILURE(EnterTheWorld());
    // Drops the connection from the server's side, so the program has to notice the loss by itself
    // in its passes.
    server.NewestLink().Abort();
    ASSERT_TRUE(WaitUntil([] { return Notice() == "Connection lost"; }));
    DismissNotice();
    EXPECT_FALSE(IsInWorld());
    EXPECT_NE(Shown(LoginId::kAccountLogin), nullptr);
}

TEST_F(KretdLogin, ASystemMessageShowsAtTheLowerLeftOfTheViewAndInTheJournalThenGoes)
{
    StartAtLogin();
    ShowSystemMessage(0x3B2, SpeechFont{3}, "Welcome to the town.");
    auto* barks = static_cast<KretdBarks*>(&TextUi::Get());
    // Barks asked for with no speaker are the system's messages.
    std::vector<CInterfaceBarkGump*> shown = barks->BarksOf(nullptr);
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0]->x, 0);
    // The lower edge keeps at least 20 pixels from the bottom: on a screen 480 high it lies at 460
    // or above.
    EXPECT_LE(shown[0]->y + shown[0]->height, Host().ScreenSize().height - 20);
    ASSERT_FALSE(Journal::Get().entries.empty());
    EXPECT_EQ(UniStrToUtf8(Journal::Get().entries.back().text), "Welcome to the town.");

    // A second one lies above the first.
    ShowSystemMessage(0x3B2, SpeechFont{3}, "The shops are open.");
    shown = barks->BarksOf(nullptr);
    ASSERT_EQ(shown.size(), 2U);
    // The lower edge of the second is the upper edge of the first, with no gap and no overlap.
    EXPECT_EQ(shown[1]->y + shown[1]->height, shown[0]->y);

    // In a font that is not loaded a message is neither shown nor kept.
    const std::size_t kept = Journal::Get().entries.size();
    ShowSystemMessage(0x3B2, SpeechFont{40}, "Nobody reads this.");
    EXPECT_EQ(Journal::Get().entries.size(), kept);
    EXPECT_EQ(barks->BarksOf(nullptr).size(), 2U);

    // The duration is read before the wait, while the bark still exists. The extra 500 ms leave
    // room for the pass that removes it, and the first bark, being older, has gone by then too.
    Wait(shown[1]->duration + 500);
    EXPECT_TRUE(barks->BarksOf(nullptr).empty());
}

TEST_F(KretdLogin, WhatThePlayerTypesInTheInputLineIsSaidAndHangsOverTheirHead)
{
    ASSERT_NO_FATAL_FAILURE(EnterTheWorld());
    // The cast also proves that entering the world put the keyboard into the input line, which the
    // typing below relies on.
    auto* line = dynamic_cast<CInputGump*>(Interface().keyboardFocus);
    ASSERT_NE(line, nullptr);
    Type(u"Hello there");
    PressEnter();
    auto* barks = static_cast<KretdBarks*>(&OverheadTextUi::Get());
    CTileObject* player = &GetPlayer();
    ASSERT_TRUE(WaitUntil([&] { return !barks->BarksOf(player).empty(); }));
    EXPECT_EQ(UniStrToUtf8(barks->BarksOf(player)[0]->shown.text), "Hello there");
    // Enter has to empty the line as well as send it.
    EXPECT_TRUE(line->PlainText().empty());
    // Over the head on the screen: the player's point of the world, less the view's scroll.
    const CInterfaceBarkGump* said = barks->BarksOf(player)[0];
    ASSERT_NE(CGameView3D::Find(), nullptr);
    const Point feet = GetPlayer().View().GetTextAnchor() - CGameView3D::Find()->Scroll() + GetGameWindowScreenPos();
    // The box spans the anchor sideways, and its lower edge lies close to it. With feet.y at 300
    // that edge may be anywhere from 261 to 301.
    EXPECT_LE(said->x, feet.x);
    EXPECT_GE(said->x + said->width, feet.x);
    EXPECT_LE(said->y + said->height, feet.y + 1);
    EXPECT_GT(said->y + said->height, feet.y - 40);
}

TEST_F(KretdLogin, ATownspersonsBarksStackOverTheirHeadAndGoWithThemAsTheyWalk)
{
    ASSERT_NO_FATAL_FAILURE(EnterTheWorld());
    Scene& scene = *server.NewestScene();
    const TilePos at = GetPlayer().Position();
    SceneObject& walker = AddPerson(scene, "Walker", {}, {at.x + 2, at.y, at.z});
    // The object exists on the server first; the lookup gives null until the program has been told
    // of it.
    ASSERT_TRUE(WaitUntil([&] { return FindObjectBySerial(walker.serial) != nullptr; }));
    scene.Say(walker, "Good morning.");
    scene.Say(walker, "Lovely day.");
    auto* barks = static_cast<KretdBarks*>(&OverheadTextUi::Get());
    CTileObject* speaker = FindObjectBySerial(walker.serial);
    ASSERT_TRUE(WaitUntil([&] { return barks->BarksOf(speaker).size() == 2; }));
    // The newest is lowest, the older directly above it.
    const std::vector<CInterfaceBarkGump*> two = barks->BarksOf(speaker);
    // Told apart by their text, so the test does not depend on the order in which BarksOf lists
    // them.
    const CInterfaceBarkGump* older = UniStrToUtf8(two[0]->shown.text) == "Good morning." ? two[0] : two[1];
    const CInterfaceBarkGump* newer = older == two[0] ? two[1] : two[0];
    EXPECT_EQ(older->y + older->height, newer->y);
    const Point before{newer->x, newer->y};

    // Two tiles further along y with x unchanged, which moves the figure down the screen. Changing
    // the position alone sends nothing, so Update follows.
    walker.position = {at.x + 2, at.y + 2, at.z};
    scene.Update(walker);
    // The same bark is watched across the walk, so it has to move with its speaker rather than be
    // made anew.
    ASSERT_TRUE(WaitUntil([&] { return Point(newer->x, newer->y) != before; }));
    EXPECT_GT(newer->y, before.y) << "south is down the screen";
    // The stack must still be closed up after the move, as it was before it.
    EXPECT_EQ(older->y + older->height, newer->y);
}

TEST_F(KretdLogin, AnItemsDescriptionComesBackAsOneWhenTheServerSendsTheItemAgain)
{
    ASSERT_NO_FATAL_FAILURE(EnterTheWorld());
    Scene& scene = *server.NewestScene();
    const TilePos at = GetPlayer().Position();
    SceneObject& apple =
        scene.AddItem({.name = "an apple", .graphic = SampleArt::kApple, .position = at + TilePos{1, 0, 0}});
    ASSERT_TRUE(WaitUntil([&] { return FindObjectBySerial(apple.serial) != nullptr; }));
    auto* barks = static_cast<KretdBarks*>(&OverheadTextUi::Get());
    // Given to the text display directly, as a title and a line below it, without asking the
    // server.
    barks->ShowItemInfo(*FindObjectBySerial(apple.serial), {.text = u"apple", .wide = true, .hue = 1153}, u"crisp");

    // Out of sight the server deletes it; back in sight it sends it anew, within the time a text is kept for.
    apple.position = at + TilePos{40, 0, 0};
    scene.Update(apple);
    ASSERT_TRUE(WaitUntil([&] { return FindObjectBySerial(apple.serial) == nullptr; }));
    apple.position = at + TilePos{1, 0, 0};
    scene.Update(apple);
    ASSERT_TRUE(WaitUntil([&] { return FindObjectBySerial(apple.serial) != nullptr; }));
    // Looked up again, because the object from before was deleted and a pointer to it would
    // dangle.
    const std::vector<CInterfaceBarkGump*> shown = barks->BarksOf(FindObjectBySerial(apple.serial));
    // One bark, not two: title and line come back together in a single item description, as the
    // cast below confirms.
    ASSERT_EQ(shown.size(), 1U);
    ASSERT_TRUE(shown[0]->Is<CInterfaceItemPropGump>());
    EXPECT_EQ(UniStrToUtf8(shown[0]->shown.text), "apple");
    EXPECT_EQ(UniStrToUtf8(static_cast<const CInterfaceItemPropGump*>(shown[0])->line), "crisp");
}

TEST_F(KretdLogin, DeletingAsksFirstAndTheListComesBackWithoutTheCharacter)
{
    StartAtLogin();
    Type(UniStrFromAscii(kTestPassword));
    // The first Enter hands in the password and the second takes the shard, as in the login test
    // above.
    PressEnter();
    PressEnter();
    ASSERT_TRUE(WaitUntil([] { return Shown(LoginId::kCharSelection) != nullptr; }));
    // A copy of the name, since the list it comes from changes after the deletion.
    const std::string name = LoginData::Get().characters[0].name;
    ASSERT_FALSE(name.empty());
    Click(*Shown(LoginId::kCharSelection)->FindDescendantById(LoginId::kDelete));
    CInterfaceCharDeletion* deletion = nullptr;
    // The deletion window is found by its type; the loop stops at the first match.
    for (CElement* e = Interface().topFront; e != nullptr && deletion == nullptr; e = e->NextSibling())
        deletion = dynamic_cast<CInterfaceCharDeletion*>(e);
    ASSERT_NE(deletion, nullptr);
    CElement* first = deletion->slotButtons[0].Get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->visible);
    Click(*first);
    // The question must come before anything is deleted.
    EXPECT_EQ(Notice(), "Delete this character for good?");
    // Dismissing the question confirms it here: the wait below ends when the first slot no longer
    // has this name.
    DismissNotice();
    ASSERT_TRUE(WaitUntil([&] { return LoginData::Get().characters[0].name != name; }));
    auto* characters = static_cast<CInterfaceCharSelection*>(Shown(LoginId::kCharSelection));
    ASSERT_NE(characters, nullptr);
    // An empty first slot is mapped to -1. If another character has moved up into it, the slot
    // maps to 0, itself.
    EXPECT_EQ(characters->slotMap[0], LoginData::Get().characters[0].name.empty() ? -1 : 0);
}

TEST_F(KretdLogin, BackFromTheCharacterListLogsInAnewAndBringsTheShardListBack)
{
    StartAtLogin();
    Type(UniStrFromAscii(kTestPassword));
    PressEnter();
    PressEnter();
    ASSERT_TRUE(WaitUntil([] { return Shown(LoginId::kCharSelection) != nullptr; }));
    // Going back from here needs the server again, so the shard list is awaited. The step from the
    // shard list to the account screen below is immediate.
    Click(*Shown(LoginId::kCharSelection)->FindDescendantById(LoginId::kBack));
    ASSERT_TRUE(WaitUntil([] { return Shown(LoginId::kShardSelection) != nullptr; }));
    Click(*Shown(LoginId::kShardSelection)->FindDescendantById(ShardId::kBack));
    EXPECT_NE(Shown(LoginId::kAccountLogin), nullptr);
}

TEST_F(KretdLogin, ThePlayersStatusBarShowsWhatTheServerAnswers)
{
    ASSERT_NO_FATAL_FAILURE(EnterTheWorld());
    const Serial player = GetPlayer().GetSerial();
    CInterfaceStatusGump* bar = OpenStatusGump(player);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->id, StatusId::kBigStatusBar);
    const CElement* name = bar->FindDescendantById(ValueId::kName);
    ASSERT_NE(name, nullptr);
    // The window opens with an empty name, which is filled in once the server has answered the
    // request.
    ASSERT_TRUE(WaitUntil([&] { return !name->GetText().empty(); }));
    const CElement* hits = bar->FindDescendantById(ValueId::kHits);
    ASSERT_NE(hits, nullptr);
    // Current and greatest hits with a slash between them, so 45 of 60 reads 45/60.
    EXPECT_EQ(UniStrToUtf8(hits->GetText()), Format("%d/%d", GetPlayer().hits.current, GetPlayer().hits.maximum));
    EXPECT_TRUE(StatusUi::Get().IsStatusShown(player));

    StatusUi::Get().CloseStatusWindow(player);
    // Closing is asked for first, and the window is looked for after a whole pass, not at once.
    RunPass();
    EXPECT_EQ(FindStatusGump(player), nullptr);
}

TEST_F(KretdLogin, TheMenuBarOpensTheBackpackWithWhatItHoldsAndTheRadar)
{
    ASSERT_NO_FATAL_FAILURE(EnterTheWorld());
    ASSERT_TRUE(WaitUntil([] { return FindMenuBar() != nullptr; }));
    CInterfaceMenuBar* bar = FindMenuBar();
    const CElement* backpackButton = bar->FindDescendantById(10010);
    ASSERT_NE(backpackButton, nullptr);
    Click(*backpackButton);
    const CItem* backpack = GetPlayer().GetEquipment(kLayerBackpack);
    ASSERT_NE(backpack, nullptr);
    // The click opens the window only after the server has answered.
    ASSERT_TRUE(WaitUntil([&] { return FindContainerGump(backpack->GetSerial()) != nullptr; }));
    // The contents arrive separately from the window, so they get a wait of their own before
    // front() is used below.
    ASSERT_TRUE(WaitUntil([&] { return FindContainer(backpack->GetSerial())->CountContents() > 0; }));
    const auto* contents =
        dynamic_cast<const CContainerElement*>(FindContainerGump(backpack->GetSerial())->FindDescendantById(70001));
    ASSERT_NE(contents, nullptr);
    const CItem* first = FindContainer(backpack->GetSerial())->GetContents().front();
    ASSERT_TRUE(contents->GetItemRect(*first).has_value());
    // Asks for some item at the point, not for this very one, so another item lying over the first
    // passes too.
    EXPECT_EQ(contents->ItemAt(contents->GetItemRect(*first)->Center()) != nullptr, true);

    Click(*bar->FindDescendantById(10064));
    // The radar needs no answer from the server and is there as soon as the click returns.
    EXPECT_NE(FindRadarGump(), nullptr);

    // Its help button opens the help window, where the paperdoll's and F1 do too.
    const CElement* helpButton = bar->FindDescendantById(HelpId::kHelpButton);
    ASSERT_NE(helpButton, nullptr);
    // Absent beforehand, so the window found afterwards is the one the button opened.
    EXPECT_EQ(FindContextHelp(), nullptr);
    Click(*helpButton);
    EXPECT_NE(FindContextHelp(), nullptr);
}

namespace {

/// In the town, through the real windows, with the world drawn through the recording device.
struct KretdInTown : KretdLogin {
    // Waits an answer's time after the entry, so that what the server sends next has arrived. The
    // view is checked because the tests use CGameView3D::Find() without asking again. It returns
    // void, as the ASSERT macros require.
    void EnterTown()
    {
        ASSERT_NO_FATAL_FAILURE(EnterTheWorld());
        Wait(kAnswerTime);
        ASSERT_NE(CGameView3D::Find(), nullptr);
    }

    /// A point of the game view on the screen.
    static Point OnScreen(Point inView) { return GetGameWindowScreenPos() + inView; }
};

} // namespace

TEST_F(KretdInTown, TheTownIsDrawnWithThePlayerAndTheTownspeopleAsModels)
{
    EnterTown();
    const auto& picture = static_cast<const CMobile3D&>(GetPlayer().View());
    // Every mobile here has a 3D view, but its model may be missing, which is what this rules out.
    EXPECT_NE(picture.Model(), nullptr) << "body " << GetPlayer().graphic;
    int others = 0;
    for (CMobile& mobile : WorldObjects::Get().mobiles) {
        if (&mobile != &GetPlayer() && static_cast<const CMobile3D&>(mobile.View()).Model() != nullptr)
            ++others;
    }
    EXPECT_GT(others, 0);
    ASSERT_FALSE(fixture.host->frames.empty());
    // A frame is the list of its draws. More than 100 of them tells a drawn world from the few
    // that the windows and the cursor need.
    EXPECT_GT(fixture.host->frames.back().size(), 100U) << "land, statics and figures";
}

TEST_F(KretdInTown, HoldingTheRightButtonWalksTowardsTheMouseUntilItComesUp)
{
    EnterTown();
    const TilePos start = GetPlayer().Position();
    // Midway across and 30 pixels below the view's upper edge, so well above the player, who
    // stands at the centre.
    const Point up = OnScreen({CGameView3D::Find()->GetViewSize().width / 2, 30});
    // The move comes before the press, so the walk has its direction from the start.
    Post(MouseMoveEvent{up});
    Post(MouseButtonEvent{MouseButton::Right, true, up});
    ASSERT_TRUE(WaitUntil([&] { return GetPlayer().y <= start.y - 3; }, 4000));
    // The top of the view lies to the north-west of the player: both x and y fall, one step at a time.
    EXPECT_LT(GetPlayer().x, start.x);
    Post(MouseButtonEvent{MouseButton::Right, false, up});
    // Steps already under way when the button comes up may still be carried out, so the resting
    // place is taken after a pause. Another second without a change then shows that the walk has
    // ended.
    Wait(kAnswerTime + 500);
    const TilePos stopped = GetPlayer().Position();
    Wait(1000);
    EXPECT_EQ(GetPlayer().Position(), stopped);
}

TEST_F(KretdInTown, AClickOnATownspersonAsksForTheNameThatThenHangsOverThem)
{
    EnterTown();
    CGameView3D& view = *CGameView3D::Find();
    CMobile* other = nullptr;
    // Looks for someone whose middle, in the view's own coordinates, lies inside the view and is
    // picked there, so that nothing in front of them would take the click. The last match is kept.
    for (CMobile& mobile : WorldObjects::Get().mobiles) {
        const Point at = mobile.View().GetScreenRect().Center() - view.Scroll();
        if (&mobile != &GetPlayer() && Rect::At({}, view.GetViewSize()).Contains(at) &&
            view.PickObjectAt(at) == &mobile)
            other = &mobile;
    }
    ASSERT_NE(other, nullptr) << "someone stands in the view";
    // The screen rectangle includes the scroll, which is taken off before the view's place on the
    // screen is added.
    const Point at = OnScreen(other->View().GetScreenRect().Center() - view.Scroll());
    Post(MouseMoveEvent{at});
    Post(MouseButtonEvent{MouseButton::Left, true, at});
    Post(MouseButtonEvent{MouseButton::Left, false, at});
    // Over a figure the tile is that of the figure. A point outside the view gives -1, -1, as the
    // next line checks.
    EXPECT_EQ(kretd->GetTileAtScreenPoint3D(at), (Point{other->x, other->y}));
    EXPECT_EQ(kretd->GetTileAtScreenPoint3D(OnScreen({-5, -5})), (Point{-1, -1}));
    auto* barks = static_cast<KretdBarks*>(&OverheadTextUi::Get());
    // The name needs a request and an answer, hence the longer wait.
    EXPECT_TRUE(WaitUntil([&] { return !barks->BarksOf(other).empty(); }, 2000));
}

TEST_F(KretdInTown, TheCursorPointsFromThePlayerToTheMouseOverTheView)
{
    EnterTown();
    const Size view = CGameView3D::Find()->GetViewSize();
    const Point centre{view.width / 2, view.height / 2};
    // The types run clockwise from 0 for up, with right as 2 and down as 4, and a mouse near the
    // player adds 8. Left is 6, so near on the left gives 14; up and to the right is 1 and gives
    // 9; down and to the left is 5 and gives 13. 200 pixels are near sideways but far up and down.
    const std::tuple<Point, int> cases[] = {
        {{0, -200}, 0},  // far above: up
        {{260, 0}, 2},   // far to the right
        {{0, 200}, 4},   // far below
        {{-200, 0}, 14}, // near enough on the left: the ellipse is wider than high
        {{40, -40}, 9},  // near, up and to the right
        {{-30, 30}, 13}, // near, down and to the left
    };
    for (const auto& [offset, type] : cases) {
        Post(MouseMoveEvent{OnScreen(centre + offset)});
        // The cursor is chosen in a pass, so a few of them run before its type is read.
        Wait(kPassTime * 3);
        // The option MouseThread is on: in peace the second set.
        EXPECT_EQ(kretd->Cursor().Type(), type + KretdCursor::kSecondSet) << offset.x << ", " << offset.y;
    }
    ToggleWarMode(true);
    ASSERT_TRUE(WaitUntil([] { return GetPlayer().warMode; }));
    Wait(kPassTime * 3);
    // The mouse has not moved since the last case, near and down to the left, so the same 13
    // appears without the second set's offset.
    EXPECT_EQ(kretd->Cursor().Type(), 13) << "war shows the first set";
}

TEST_F(KretdInTown, AWindowLeftMaximizedIsMaximizedAgainOnTheNextEntry)
{
    EnterTown();
    // Kept from before the window is maximized, to show that the events below do not change it.
    const Point normal = kretd->Placement().position;
    // The host already counts as maximized when the move and the resize arrive, as that state
    // decides whether they touch the window's own place.
    fixture.host->maximized = true;
    Post(MoveEvent{{0, 0}});
    Post(ResizeEvent{{1280, 1000}});
    Wait(kPassTime * 2);
    EXPECT_TRUE(kretd->Placement().maximized);
    EXPECT_EQ(kretd->Placement().position, normal) << "the maximized place is not the window's own";
    kretd->Ui().SaveDesktop();

    // The host's state and its log are cleared, so a maximized window and a Maximize call can come
    // from the saved desktop alone.
    fixture.host->maximized = false;
    fixture.log.calls.clear();
    ASSERT_TRUE(Reconnect());
    Wait(kAnswerTime);
    const auto maximize = std::ranges::find(fixture.log.calls, "Maximize");
    ASSERT_NE(maximize, fixture.log.calls.end());
    EXPECT_TRUE(fixture.host->maximized);
    // Where nothing maximizes it, the window stands whole at its own place, not where the login's window stood.
    ASSERT_NE(maximize, fixture.log.calls.begin());
    const WindowPlacement& own = kretd->Placement();
    EXPECT_EQ(*std::prev(maximize), Format("PlaceWindow %d %d %d %d", own.position.x, own.position.y,
                                           own.clientSize.width, own.clientSize.height));
}

TEST_F(KretdInTown, TheWindowMayBeMaximizedAndResizedInTheWorldAndIsSmallAgainAtTheLogin)
{
    StartAtLogin();
    EXPECT_FALSE(kretd->IsMaximizable());
    // Emptied here so that the calls found below belong to the entry into the world.
    fixture.log.calls.clear();
    EnterTown();
    EXPECT_TRUE(kretd->IsMaximizable());
    // Builds the log line expected for a size. It reads the position anew at every call, because
    // the window's place may differ between them.
    const auto placed = [&](Size size) {
        const Point at = kretd->Placement().position;
        return Format("PlaceWindow %d %d %d %d", at.x, at.y, size.width, size.height);
    };
    // A reference to the live log, so it follows the clearing and the new calls further down.
    const auto& calls = fixture.log.calls;
    const auto maximizable = std::ranges::find(calls, "SetMaximizable 1");
    ASSERT_NE(maximizable, calls.end());
    // The search starts at the SetMaximizable call, so the window has to be placed after it became
    // maximizable.
    EXPECT_NE(std::find(maximizable, calls.end(), placed({640, 480})), calls.end());

    struct Case {
        Size asked;
        Size drawn;
    };
    // A size within the limits stays, one that is too small becomes 640 by 480, and in the last
    // case the width of 3000 is cut to 1280 while the height of 700 stays as asked.
    for (const Case& c : {Case{{900, 700}, {900, 700}}, Case{{300, 200}, {640, 480}}, Case{{3000, 700}, {1280, 700}}}) {
        Post(ResizeEvent{c.asked});
        Wait(kPassTime * 2);
        EXPECT_EQ(fixture.host->device->GetTargetSize(), c.drawn) << c.asked.width << "x" << c.asked.height;
        EXPECT_EQ(kretd->Placement().clientSize, c.drawn);
        EXPECT_EQ(CGameView3D::Find() != nullptr ? Interface().host->ScreenSize() : Size{}, c.drawn);
        // The world draws in its view; the windows and the cursor, drawn last, over the whole screen.
        ASSERT_FALSE(fixture.host->frames.empty());
        const auto& frame = fixture.host->frames.back();
        // Counts the draws whose viewport is the entire screen, which leaves out those confined to
        // the world's view.
        const auto overWhole = std::ranges::count_if(
            frame, [&](const RecordedDraw& draw) { return draw.viewport.area == Rect::At({}, c.drawn); });
        EXPECT_GT(overWhole, 1) << "the cursor and the windows";
    }

    fixture.log.calls.clear();
    ReturnToLogin();
    ASSERT_TRUE(WaitUntil([] { return !IsInWorld(); }));
    Wait(kPassTime * 2);
    EXPECT_FALSE(kretd->IsMaximizable());
    EXPECT_EQ(fixture.host->device->GetTargetSize(), (Size{640, 480}));
    // Putting the window back to the small size must be the last thing asked of the host.
    EXPECT_EQ(calls.back(), placed({640, 480}));
    EXPECT_NE(std::ranges::find(calls, "SetMaximizable 0"), calls.end());

    fixture.log.calls.clear();
    Post(ResizeEvent{{800, 600}});
    Wait(kPassTime);
    // The unwanted resize is answered with exactly one call, which sets the login size again.
    EXPECT_EQ(calls, std::vector<std::string>{placed({640, 480})}) << "outside the world the size stays";
    EXPECT_EQ(fixture.host->device->GetTargetSize(), (Size{640, 480}));
}

TEST_F(KretdInTown, EscapeTakesBackTheQuestionOrTheTargetTheArrowsWalkAndF1OpensTheHelp)
{
    EnterTown();
    ASSERT_NE(dynamic_cast<CInputGump*>(Interface().keyboardFocus), nullptr);
    // Searches the whole journal, since other messages may come after the one sought.
    const auto told = [](std::string_view text) {
        return std::ranges::any_of(Journal::Get().entries,
                                   [text](const JournalEntry& entry) { return UniStrToUtf8(entry.text) == text; });
    };
    // Sends what a desktop sends for one press: key down, its character if the key also types one,
    // and key up. Passes follow, so the result can be read at once.
    const auto press = [this](Key key) {
        Post(KeyEvent{.key = key});
        if (IsAlsoTyped(key))
            Post(CharEvent{static_cast<char16_t>(key)});
        Post(KeyEvent{.key = key, .down = false});
        Wait(kPassTime * 2);
    };

    Type(u".prompt");
    PressEnter();
    ASSERT_TRUE(WaitUntil([] { return InputLine::Get().prompt.has_value(); }));
    press(Key::Escape);
    // Nothing stands between the last word and the full stop, so Escape answered the prompt with
    // an empty name.
    EXPECT_TRUE(WaitUntil([&] { return told("From now on it is called ."); }, 2000));
    // The prompt must be gone here too, or the next line typed would go to it.
    EXPECT_FALSE(InputLine::Get().prompt);

    Type(u".target");
    PressEnter();
    ASSERT_TRUE(WaitUntil(IsTargetMode));
    press(Key::Escape);
    EXPECT_TRUE(WaitUntil([&] { return told("You picked nothing."); }, 2000));
    EXPECT_FALSE(IsTargetMode());
    ASSERT_NE(dynamic_cast<CInputGump*>(Interface().keyboardFocus), nullptr) << "the line keeps the keys";

    // Right is north-east: x grows and y falls, one step at a time, until the key comes up.
    const TilePos start = GetPlayer().Position();
    // Without a key up the arrow counts as held, and the player goes on walking until the event
    // below releases it.
    Post(KeyEvent{.key = Key::Right});
    EXPECT_TRUE(WaitUntil([&] { return GetPlayer().x >= start.x + 2; }, 3000));
    EXPECT_LT(GetPlayer().y, start.y);
    Post(KeyEvent{.key = Key::Right, .down = false});
    // As with the mouse, a step already under way may finish before the resting place is noted.
    Wait(kAnswerTime + 500);
    const TilePos stopped = GetPlayer().Position();
    Wait(1000);
    EXPECT_EQ(GetPlayer().Position(), stopped);

    // Typed text keeps the arrows for its caret.
    Type(u"ab");
    press(Key::Left);
    // A second in which a walk would have shown; the position has to be the same as before the
    // text was typed.
    Wait(1000);
    EXPECT_EQ(GetPlayer().Position(), stopped);

    EXPECT_EQ(FindContextHelp(), nullptr);
    press(Key::F1);
    EXPECT_NE(FindContextHelp(), nullptr);
}

TEST_F(KretdInTown, CtrlQBringsBackTheLastLineAndCtrlVTypesTheClipboard)
{
    EnterTown();
    auto* line = dynamic_cast<CInputGump*>(Interface().keyboardFocus);
    ASSERT_NE(line, nullptr);
    // Two different lines, so going back twice can be told from showing the last one twice.
    for (const std::u16string_view said : {u"first words", u"second words"}) {
        Type(said);
        PressEnter();
    }
    ASSERT_TRUE(line->PlainText().empty());
    // Each press goes one line further back; F2 has the code of a small q, and acts as Q does.
    const std::tuple<Key, std::u16string_view> presses[] = {{Key{'Q'}, u"second words"},
                                                            {static_cast<Key>('q'), u"first words"}};
    for (const auto& [key, shown] : presses) {
        Post(KeyEvent{.key = key, .modifiers = {.ctrl = true}});
        Wait(kPassTime);
        EXPECT_EQ(line->PlainText(), shown);
    }
    // Emptied by hand, or the recalled line would stand in front of the pasted text.
    line->SetDisplayText(u"");
    fixture.host->clipboard = u"pasted";
    Post(KeyEvent{.key = Key{'V'}, .modifiers = {.ctrl = true}});
    Wait(kPassTime);
    EXPECT_EQ(line->PlainText(), u"pasted");
}

TEST_F(KretdInTown, ShiftEscapeHidesThePlayersEarsAndShowsThemAgainInTheWorldAndOnThePaperdoll)
{
    EnterTown();
    auto* model = dynamic_cast<CGrannyModelNode*>(static_cast<CMobile3D&>(GetPlayer().View()).GetModelNode());
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(model->HasBodyParts());
    // The paperdoll shows a model of its own, so the ears have to be hidden in two places.
    MacroUi::Get().OpenWindow(MacroWindow::Paperdoll);
    CGrannyModelNode* figure = nullptr;
    // The window may open before its figure is dressed. Each try looks the figure up again, so no
    // pointer from an earlier try is used.
    ASSERT_TRUE(WaitUntil([&] {
        const auto figures = FindPaperdollFigures(GetPlayer().GetSerial());
        figure = figures.empty() ? nullptr : figures.front()->Model();
        return figure != nullptr && figure->HasBodyParts();
    })) << "the player's paperdoll shows a dressed model";
    // The number of the ear part depends on the body: 2001 for graphics 400 and 605, 3001 for the
    // others.
    const int ears = GetPlayer().graphic == 400 || GetPlayer().graphic == 605 ? 2001 : 3001;
    // False also when the model has no such part, so the two assertions below prove that the ears
    // exist and are visible to begin with.
    const auto earsShown = [&](const CGrannyModelNode* on) {
        for (const auto& part : on->BodyParts())
            if (part->GetModelId() == ears)
                return (part->flags & SceneFlag::kVisible) != 0;
        return false;
    };
    ASSERT_TRUE(earsShown(model));
    ASSERT_TRUE(earsShown(figure));
    // Down and up both carry Shift, and no character is posted.
    const auto shiftEscape = [this] {
        Post(KeyEvent{.key = Key::Escape, .modifiers = {.shift = true}});
        Post(KeyEvent{.key = Key::Escape, .modifiers = {.shift = true}, .down = false});
        Wait(kPassTime);
    };
    shiftEscape();
    EXPECT_FALSE(earsShown(model));
    EXPECT_FALSE(earsShown(figure));
    // As a model dressed anew shows them: the next frame hides them again.
    model->SetBodyPartHidden(ears, false);
    // Shown again behind the program's back, so the check below passes only if the setting is
    // applied with the frames and not just at the key press.
    figure->SetBodyPartHidden(ears, false);
    Wait(kPassTime * 2);
    EXPECT_FALSE(earsShown(model));
    EXPECT_FALSE(earsShown(figure));
    shiftEscape();
    EXPECT_TRUE(earsShown(model));
    EXPECT_TRUE(earsShown(figure));
}

TEST(KeyboardWalking, TheKeysHeldGiveTheWay)
{
    // Pairs a set of held keys with the way it gives.
    struct Case {
        std::set<Key> held;
        int direction; ///< -1 for none.
    };
    // The ways count clockwise from 0 for up and right together. Left and right cancel out. Home
    // means up and left, 6, and Down held with it does not change that.
    const Case cases[] = {
        {{}, -1},
        {{Key::Up}, 7},
        {{Key::Up, Key::Right}, 0},
        {{Key::Right}, 1},
        {{Key::Down, Key::Right}, 2},
        {{Key::Down}, 3},
        {{Key::Down, Key::Left}, 4},
        {{Key::Left}, 5},
        {{Key::Up, Key::Left}, 6},
        {{Key::Left, Key::Right}, -1},
        {{Key::Home, Key::Down}, 6},
        {{Key::PageUp}, 0},
        {{Key::PageDown}, 2},
        {{Key::End}, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DirectionOfHeldKeys(c.held).value_or(-1), c.direction) << c.held.size();
}

TEST_F(KretdInTown, EscapePutsTheHouseBuildersToolAwayAndLeavesTheWindowOpen)
{
    EnterTown();
    CHouseDesign::Get().Begin(0x40000100);
    auto* builder = OpenOnDesktop<CHouseBuilderGump>();
    Wait(kPassTime);
    // With a tool in hand Escape has something to put away; the assertion makes sure of it before
    // the key is pressed.
    DesignTools::Get().Arm(DesignTool::Piece);
    ASSERT_EQ(DesignTools::Get().Tool(), DesignTool::Piece);

    // Escape comes as a key and as the character 0x1B. Neither may close the window once the tool
    // has been put away.
    Post(KeyEvent{.key = Key::Escape});
    Post(CharEvent{u'\x1B'});
    Post(KeyEvent{.key = Key::Escape, .down = false});
    Wait(kPassTime * 2);
    EXPECT_EQ(DesignTools::Get().Tool(), DesignTool::Idle);
    // The same window as before, not one closed and opened anew.
    EXPECT_EQ(FindHouseBuilder(), builder);
}

TEST_F(KretdInTown, TheHarbourMastersFormOpensOnItsPagesAndIsHandedInByItsButton)
{
    EnterTown();
    Type(u".use form");
    PressEnter();
    CInterfaceGenericGump* form = nullptr;
    // The form comes from the server, so the top windows are searched again in every pass until
    // one of its type appears.
    ASSERT_TRUE(WaitUntil([&form] {
        for (CElement* e = Interface().topFront; e != nullptr && form == nullptr; e = e->NextSibling())
            if (e->Is<CInterfaceGenericGump>())
                form = static_cast<CInterfaceGenericGump*>(e);
        return form != nullptr;
    }));
    // The form opens on page 1, while page 0, searched below, holds what does not belong to a
    // single page.
    EXPECT_EQ(form->CurrentPage(), 1);
    ASSERT_NE(form->Page(2), nullptr);
    const CElement* handIn = nullptr;
    // Reply buttons share one id and are told apart by their name, here the button number as text.
    for (const CElement* child : form->Page(0)->Children())
        if (child->id == GenericId::kReplyButton && child->name == u"7")
            handIn = child;
    ASSERT_NE(handIn, nullptr);
    // The handle empties itself when the window is destroyed, so it can still be asked afterwards,
    // unlike the plain pointer.
    const WeakHandle<CElement> shown = form;
    Click(*handIn);
    ASSERT_TRUE(WaitUntil([] {
        // The server repeats the number of the button, which shows that the reply carried 7.
        const auto& entries = Journal::Get().entries;
        return !entries.empty() && UniStrToUtf8(entries.back().text) == "You hand in the form with button 7.";
    }));
    EXPECT_FALSE(shown);
}

TEST_F(KretdInTown, WhatIsWrittenInABookIsSentWhenItClosesAndComesBackWhenItOpens)
{
    EnterTown();
    Type(u".use blank book");
    PressEnter();
    // Finds the first open book of any kind, because its serial is not known before the window is
    // there.
    const auto anyBook = []() -> CInterfaceBookGump* {
        for (CElement* e = Interface().topFront; e != nullptr; e = e->NextSibling())
            if (auto* book = e->As<CInterfaceBookGump>())
                return book;
        return nullptr;
    };
    ASSERT_TRUE(WaitUntil([&anyBook] { return anyBook() != nullptr; }));
    CInterfaceBookGump* book = anyBook();
    ASSERT_TRUE(book->CanWrite());
    // Kept for finding the book again, since the window is closed below and must not be used after
    // that.
    const Serial serial = book->BookSerial();
    // The keys go to the input line by default, so the book needs the focus before anything is
    // typed into it.
    SetKeyboardFocus(book);
    // Page 1 at its very beginning, which is the line read back at the end.
    book->Model().Text().PlaceCursor(1, 0, 0);
    Type(u"Fair winds");
    CloseElement(book);
    // Lets the closing window's text reach the server before the book is asked for again.
    Wait(kAnswerTime);

    Type(u".use blank book");
    PressEnter();
    // The window can be there before its text is, so both are awaited.
    ASSERT_TRUE(WaitUntil([serial] {
        CInterfaceBookGump* again = FindBookWindow(serial);
        return again != nullptr && !again->Model().Text().Page(1).empty();
    }));
    EXPECT_EQ(FindBookWindow(serial)->Model().Text().Page(1)[0], u"Fair winds");
}

TEST_F(KretdInTown, ClosingTheWindowInTheWorldSavesTheDesktopLeavesTheServerAndEnds)
{
    EnterTown();
    Post(CloseEvent{});
    // Called directly, since a pass that ends the program returns false, and the fixture's RunPass
    // expects true.
    EXPECT_FALSE(kretd->RunPass());
    EXPECT_TRUE(kretd->IsClosing());
    EXPECT_FALSE(IsInWorld());
    EXPECT_TRUE(Network::Get().shards.empty()) << "every server was left";
    // The path can still be had after the player has left the world.
    const auto desktop = GetCharacterFilePath(kDesktopFileName);
    ASSERT_TRUE(desktop);
    EXPECT_TRUE(FileExists(desktop->Text()));
}

namespace {

/// The character's macro file and desktop file as a save in the world left them.
struct SavedInTown {
    std::string macros;
    std::string desktop;
    std::optional<Bytes> desktopBytes;
};

// Saves while the character is in the world and keeps the paths as text, so they can be used after
// the way back to the login. If either path cannot be had, both texts stay empty, which the caller
// has to check.
SavedInTown SaveInTown(Kretd& kretd)
{
    kretd.Ui().SaveDesktop();
    const auto macros = GetCharacterFilePath("macros3d.txt");
    const auto desktop = GetCharacterFilePath(kDesktopFileName);
    if (!macros || !desktop)
        return {};
    return {macros->Text(), desktop->Text(), ReadWholeFile(desktop->Text())};
}

} // namespace

TEST_F(KretdInTown, TheFirstSaveOfACharacterPutsItsFilesIntoItsNewFolderBesideTheDesktop)
{
    EnterTown();
    const auto desktop = GetCharacterFilePath(kDesktopFileName);
    ASSERT_TRUE(desktop);
    // The folder must not exist yet, or the test would not show that the save creates it.
    ASSERT_FALSE(FolderExists(desktop->Folder().Text()));
    const std::string shared = JoinPath(fixture.folder.Path(), "macros3d.txt");
    // Kept as an optional, so a file that cannot be read before or after also compares equal.
    const std::optional<Bytes> sharedBefore = ReadWholeFile(shared);
    kretd->Ui().SaveDesktop();
    EXPECT_TRUE(FileExists(desktop->Text()));
    EXPECT_TRUE(FileExists(GetCharacterFilePath("macros3d.txt")->Text()));
    EXPECT_EQ(ReadWholeFile(shared), sharedBefore) << "the shared macros are every other character's";
}

TEST_F(KretdInTown, ClosingTheWindowAtTheLoginAfterAVisitSavesTheCharactersFilesIntoItsFolder)
{
    EnterTown();
    const SavedInTown saved = SaveInTown(*kretd);
    ASSERT_FALSE(saved.macros.empty());
    const std::string sharedMacros = JoinPath(fixture.folder.Path(), "macros3d.txt");
    const std::optional<Bytes> sharedBefore = ReadWholeFile(sharedMacros);
    server.NewestLink().Abort();
    ASSERT_TRUE(WaitUntil([] { return Notice() == "Connection lost"; }));
    DismissNotice();
    ASSERT_FALSE(IsInWorld());
    // What the way out of the world saved, the window's end saves again.
    RemoveFile(OwnPathOf(saved.macros));
    RunPass();

    Post(CloseEvent{});
    // False ends the loop; the files are looked for after this pass.
    EXPECT_FALSE(kretd->RunPass());
    EXPECT_TRUE(FileExists(saved.macros)) << "the character's own folder, though the settings forgot its name";
    EXPECT_EQ(ReadWholeFile(sharedMacros), sharedBefore);
    // Compared byte by byte with the save made in the world, because a save at the login has no
    // open game windows to write down.
    EXPECT_EQ(ReadWholeFile(saved.desktop), saved.desktopBytes) << "no empty desktop over the real one";
}

TEST_F(KretdInTown, TheGameViewGoesWithItsWindowAtTheLoginAndAFullScreenThereDoesNotBringItBack)
{
    EnterTown();
    ReturnToLoginScreen();
    // The view goes in the pass after the return to the login, not at the call itself.
    RunPass();
    EXPECT_EQ(Interface().gameViewElement, nullptr);
    EXPECT_EQ(CGameView3D::Find(), nullptr);
    // Switching to the full screen sets the display up anew, which must not create a view outside
    // the world.
    kretd->ToggleFullScreen();
    RunPass();
    EXPECT_EQ(Interface().gameViewElement, nullptr) << "nothing behind the login windows takes their mouse";
    EXPECT_EQ(CGameView3D::Find(), nullptr);
    EXPECT_NE(Shown(LoginId::kAccountLogin), nullptr);

    // Switches back to a window before the second visit, which must make the view again.
    kretd->ToggleFullScreen();
    ASSERT_NO_FATAL_FAILURE(EnterTheWorld());
    EXPECT_NE(Interface().gameViewElement, nullptr);
    EXPECT_NE(CGameView3D::Find(), nullptr);
}

TEST_F(KretdInTown, BackAtTheLoginTheWorldsEffectsAndTheDeathFadeHaveGone)
{
    EnterTown();
    CGameView3D* view = CGameView3D::Find();
    // An effect that stays in one place, at the player's feet, so that the view has one to drop.
    EffectRequest fixed{.kind = EffectKind::Fixed, .graphic = 0x36B0, .speed = 1, .duration = 200};
    fixed.target.position = GetPlayer().Position();
    WorldPresenter::Get().CreateEffect(fixed);
    WorldPresenter::Get().BeginDeathFade();
    // Both must be running first, or the checks after the return would pass without anything
    // having been cleared.
    ASSERT_FALSE(view->Effects().List().empty());
    ASSERT_TRUE(view->IsDeathCountdownRunning());

    ReturnToLoginScreen();
    // No pass has run since the return, so the view still exists and can be asked what it has let
    // go of.
    ASSERT_EQ(CGameView3D::Find(), view);
    EXPECT_TRUE(view->Effects().List().empty());
    EXPECT_FALSE(view->IsDeathCountdownRunning());
}

TEST_F(KretdInTown, DyingDarkensTheWorldSaysSoAndBringsItBackUnderTheVignetteTellingTheServerOnce)
{
    EnterTown();
    // Takes out whatever came with the entry, so the packets counted below belong to this death.
    TakeReceived(PacketId::DeathScreen);
    const CUnicodeString message = GetClilocString(3000065);
    const auto said = [&message] {
        return std::ranges::any_of(Journal::Get().entries, [&](const JournalEntry& e) { return e.text == message; });
    };
    ASSERT_FALSE(said());
    Type(u".die");
    Post(KeyEvent{.key = Key::Enter});
    Post(CharEvent{u'\r'});
    Post(KeyEvent{.key = Key::Enter, .down = false});
    // The death's sweep closes the windows in the pass that reads the packet, and the view would go with its own.
    ASSERT_TRUE(WaitUntil([] {
        // A missing view also ends the wait, so that the assertions below report it instead of a
        // timeout.
        const CGameView3D* view = CGameView3D::Find();
        return view == nullptr || view->IsDeathCountdownRunning();
    }));
    // The start for both time checks further down.
    const Ticks died = GetTimeMs();
    RunPass();
    ASSERT_NE(Interface().gameViewElement, nullptr) << "the window of the world's view outlives the sweep";
    CGameView3D* view = CGameView3D::Find();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsDeathVignetteShown());
    ASSERT_FALSE(fixture.host->frames.empty());
    // The same limit of 100 draws that marks a drawn world elsewhere, here as its opposite.
    EXPECT_LT(fixture.host->frames.back().size(), 100U) << "the world is not drawn while it fades";

    ASSERT_TRUE(WaitUntil(said, 2000));
    const Ticks spoke = GetTimeMs();
    // In the middle of the view, not among the system's messages at its lower left.
    const CElement* bark = nullptr;
    // Found by its text among the top windows; BarksOf is not asked.
    for (const CElement* e = Interface().topFront; e != nullptr; e = e->NextSibling())
        if (const auto* shown = e->As<CInterfaceBarkGump>(); shown != nullptr && shown->shown.text == message)
            bark = e;
    ASSERT_NE(bark, nullptr);
    const Point middle = Rect::At(GetGameWindowScreenPos(), view->GetViewSize()).Center();
    // One pixel of leeway, since halving an odd width or height in whole numbers rounds.
    EXPECT_NEAR(bark->x + bark->width / 2, middle.x, 1);
    EXPECT_NEAR(bark->y + bark->height / 2, middle.y, 1);
    // Not sent yet when the message appears: the packet belongs to the end of the fade.
    EXPECT_TRUE(server.Received(PacketId::DeathScreen).empty());
    ASSERT_TRUE(WaitUntil([this] { return !server.Received(PacketId::DeathScreen).empty(); }, 2000));
    const Ticks ended = GetTimeMs();
    // One step of the fade every 33 ms: the message at its fifteenth count, the end at its thirty-second.
    constexpr int kStep = 33;
    // The first count falls at the death itself, so the fifteenth comes 14 steps later, at 462 ms,
    // and the thirty-second 31 steps later, at 1023 ms. Two passes of leeway cover the pass in
    // which each is noticed.
    EXPECT_NEAR(static_cast<int>(spoke - died), 14 * kStep, 2 * kPassTime);
    EXPECT_NEAR(static_cast<int>(ended - died), 31 * kStep, 2 * kPassTime);
    Wait(1000);
    // Exactly one packet, even after another second of passes.
    EXPECT_EQ(TakeReceived(PacketId::DeathScreen), std::vector<Bytes>{Bytes({0x2C, 0x02})});

    // The world is back, with the ghost in it and the vignette over it.
    EXPECT_TRUE(GetPlayer().IsDead());
    // The same view as during the fade, not one made anew for the ghost.
    EXPECT_EQ(CGameView3D::Find(), view);
    const std::vector<RecordedDraw>& frame = fixture.host->frames.back();
    EXPECT_GT(frame.size(), 100U) << "land, statics and figures";
    ASSERT_NE(view->deathVignette, nullptr);
    EXPECT_TRUE(std::ranges::any_of(
        frame, [view](const RecordedDraw& draw) { return draw.textures[0] == view->deathVignette; }));
}

TEST_F(KretdInTown, TheMacroThatClosesTheWindowsClosesThemAllButTheOneThatShowsTheWorld)
{
    EnterTown();
    // The view is an element inside a window, and it is this window that has to stay.
    const CElement* viewWindow = Interface().gameViewElement->GetRoot();
    // Weak handles, because these windows are destroyed below and each handle must be able to tell
    // that.
    std::vector<WeakHandle<CElement>> closable;
    for (CElement* e = Interface().topFront; e != nullptr; e = e->NextSibling())
        if (e->closable && e->Is<CInterfaceGump>() && e != viewWindow)
            closable.emplace_back(e);
    // With nothing to close, the wait below would end at once and prove nothing.
    ASSERT_GE(closable.size(), 2U) << "the paperdoll and the radar";
    // The function keys lie in a row, so F9 is F1 plus 8.
    const Key f9 = static_cast<Key>(static_cast<int>(Key::F1) + 8);
    // Replaces the whole list with one macro on F9 without modifiers, so no other macro answers
    // the key.
    Macros::Get().list = {{f9, {}, {{MacroActionType::CloseGumps}}}};
    Post(KeyEvent{.key = f9});
    Post(KeyEvent{.key = f9, .down = false});
    ASSERT_TRUE(WaitUntil([&] { return std::ranges::none_of(closable, [](const auto& e) { return bool(e); }); }));
    RunPass();
    ASSERT_NE(Interface().gameViewElement, nullptr);
    // The same window as before, which a closed and reopened one would not be.
    EXPECT_EQ(Interface().gameViewElement->GetRoot(), viewWindow);
    EXPECT_NE(CGameView3D::Find(), nullptr);
    ASSERT_FALSE(fixture.host->frames.empty());
    EXPECT_GT(fixture.host->frames.back().size(), 100U) << "land, statics and figures";
}

TEST_F(KretdInTown, TheServersDarkestLightDarkensTheViewAndADarkerOneIsTakenAsTheDarkest)
{
    EnterTown();
    CGameView3D* view = CGameView3D::Find();
    // 31 is the darkest: 255 and 32 end there, while 4 and 30 are taken as sent. A lighter level
    // between two dark ones makes every case a real change, so an old 31 cannot pass for a new
    // one.
    const std::pair<std::u16string_view, int> cases[] = {
        {u".light 31", 31}, {u".light 4", 4}, {u".light 255", 31}, {u".light 30", 30}, {u".light 32", 31}};
    for (const auto& [command, level] : cases) {
        Say(command);
        EXPECT_TRUE(WaitUntil([view, level] { return view->Light().TargetLevel() == level; }, 1000)) << level;
    }
    // Far enough from the last level, the view takes the darkest at once.
    Say(u".light 20");
    // A leap of 11 levels. Here the level the view shows is checked, not the one it is heading
    // for.
    Say(u".light 31");
    EXPECT_TRUE(WaitUntil([view] { return view->Light().CurrentLevel() == 31.0F; }, 1000));
}

TEST_F(KretdInTown, WhereTheServerKeepsThePlayersFilesTheLoopSendsThemUpEveryFiveMinutes)
{
    EnterTown();
    SetServerConfigMode(true);
    // The files now lie in the folder that the server's copies come into.
    kretd->Ui().SaveDesktop();
    // Drops what the save or the entry may have sent, so what is found below comes from the timer.
    TakeReceived(PacketId::ConfigFile);
    // One millisecond more than five minutes, which are 300000 ms.
    clock.Advance(300001);
    RunPass();
    RunPass();
    EXPECT_FALSE(TakeReceived(PacketId::ConfigFile).empty());
    // The clock has not leapt again, so a further pass must send nothing.
    RunPass();
    EXPECT_TRUE(TakeReceived(PacketId::ConfigFile).empty()) << "until the next five minutes are up";
}

TEST_F(KretdLogin, TheShopkeeperSellsHerMenuOpensAtTheMouseAndBlowsRiseAsNumbers)
{
    ASSERT_NO_FATAL_FAILURE(EnterTheWorld());

    Type(u".buy");
    PressEnter();
    ASSERT_TRUE(WaitUntil([] { return FindShopGump() != nullptr; }));
    CInterfaceShopGump* shop = FindShopGump();
    EXPECT_FALSE(shop->IsSale());
    EXPECT_FALSE(shop->order.Wares().empty());
    // Both serials are copied out, since the shop window is gone by the time the seller is needed
    // again.
    const Serial keeper = shop->vendor;
    const Serial apples = shop->order.Wares()[0].serial;

    // The server opening it again leaves the open shop as it is, behind whatever is in front of it.
    auto* other = CElement::Adopt(nullptr, std::make_unique<CInterfaceGump>());
    ObjectWindowsUi::Get().OpenShop(keeper);
    EXPECT_EQ(FindShopGump(), shop);
    EXPECT_EQ(Interface().topFront, other);
    // Closed again so that it does not lie over the button clicked below.
    CloseElement(other);

    shop->order.Choose(apples, 2);
    // The choice was made in the order itself, so the window is brought up to date before its
    // button is pressed.
    shop->Refresh();
    Click(*shop->FindDescendantById(ElementId::kOk));
    // The purchase goes to the server, and the window is awaited to close; cancelling the sale
    // below closes it at once.
    ASSERT_TRUE(WaitUntil([] { return FindShopGump() == nullptr; }));

    Type(u".sell");
    PressEnter();
    ASSERT_TRUE(WaitUntil([] { return FindShopGump() != nullptr; }));
    EXPECT_TRUE(FindShopGump()->IsSale());
    Click(*FindShopGump()->FindDescendantById(ElementId::kCancel));
    EXPECT_EQ(FindShopGump(), nullptr);

    // The seller's serial from the first shop is enough; the menu opens when the server has sent
    // its entries.
    RequestContextMenu(keeper);
    ASSERT_TRUE(WaitUntil(IsPopupMenuOpen));
    const auto* rows = dynamic_cast<const CBaseList*>(GetPopupMenu()->list.Get());
    ASSERT_NE(rows, nullptr);
    EXPECT_FALSE(rows->Items().empty());
    ClosePopupMenu();

    Type(u".damage");
    PressEnter();
    ASSERT_TRUE(WaitUntil([] { return !GetDamageNumbers().empty(); }));
    CDamageNumber& number = *GetDamageNumbers()[0];
    EXPECT_FALSE(number.GetText().empty());

    // The number follows its mobile as it walks.
    CMobile* hurt = FindMobile(number.serial);
    ASSERT_NE(hurt, nullptr);
    const Point before = number.anchor;
    TilePos moved = hurt->Position();
    moved.x += 2;
    // Moved by hand on the program's side. The anchor must have followed when AddToGrid returns,
    // as no pass runs in between.
    hurt->SetPosition(moved);
    hurt->AddToGrid();
    EXPECT_NE(number.anchor, before);
}

TEST_F(KretdInTown, EachSchoolsBookOpensFromTheServerAndItsSpellsAreCastFromThePageAndFromAnIcon)
{
    EnterTown();
    Type(u".spellbooks");
    PressEnter();
    // The buttons that ask the server for the player's book of each school, and the windows it opens.
    constexpr std::pair<int, int> kBooks[] = {{10077, 60009},   {10083, 1605980}, {10084, 1605990},
                                              {10089, 1606010}, {10090, 1606020}, {10091, 1606030}};
    for (const auto& [button, window] : kBooks) {
        // The button's callback is called directly from the registry, so the button itself need
        // not be on the screen.
        const UiCallback ask = Interface().registry.FindCallback(button, CallbackKind::kButton);
        ASSERT_NE(ask, nullptr) << button;
        // The callback tells the books apart by the id of the element it is given, so a bare
        // element with that id will do.
        CElement pressed;
        pressed.id = button;
        ask(&pressed);
        ASSERT_TRUE(WaitUntil([window] { return Shown(window) != nullptr; })) << window;
        // The window can open before its spells are known; the pages grow past two when they
        // arrive.
        ASSERT_TRUE(
            WaitUntil([window] { return static_cast<CInterfaceSpellbookGump*>(Shown(window))->pageCount > 2; }));
    }

    auto* magery = static_cast<CInterfaceSpellbookGump*>(Shown(60009));
    magery->BringToFront();
    // Heal is the fourth spell of the book.
    magery->GoToPage(magery->indexPages + 3);
    Wait(kAnswerTime);
    CElement* page = magery->rightPage.Get();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(static_cast<CSpellPageGump*>(page)->spellId, 4);
    Click(*page->FindDescendantById(SpellbookId::kCast));
    ASSERT_TRUE(WaitUntil(IsTargetMode));
    // Cancelled, so that the target awaited after the icon is used can come only from the second
    // casting.
    SendTargetCancel();

    // Out of the book onto the desktop, and cast from there.
    const CElement* inBook = page->FindDescendantById(IconId::kSpellIcon);
    // 22 pixels inside the icon's corner, so the press takes hold of the icon and not the page
    // around it.
    const Point from = inBook->ScreenPosition() + Point{22, 22};
    const Point to{40, 200};
    Post(MouseMoveEvent{from});
    Post(MouseButtonEvent{MouseButton::Left, true, from});
    RunPass();
    // Goes a quarter of the way at a time with a pass after each move, as a real drag does. From x
    // 200 to 40 the points are 160, 120, 80 and 40.
    for (int step = 1; step <= 4; ++step) {
        Post(MouseMoveEvent{from + Point{(to.x - from.x) * step / 4, (to.y - from.y) * step / 4}});
        RunPass();
    }
    Post(MouseButtonEvent{MouseButton::Left, false, to});
    // Longer than a double click may take, so the release that dropped the icon cannot pair with
    // the next press.
    Wait(kAnswerTime + InterfaceInput::kDoubleClickTime);
    CElement* icon = nullptr;
    // Windows that are closed but not yet removed are passed over.
    for (CElement* top = Interface().topFront; top != nullptr; top = top->NextSibling())
        if (!top->IsClosed() && top->Is<CIconBase>())
            icon = top;
    ASSERT_NE(icon, nullptr);
    // Two quick clicks without a pass between them make the double click that casts.
    for (int press = 0; press < 2; ++press) {
        Post(MouseButtonEvent{MouseButton::Left, true, to});
        Post(MouseButtonEvent{MouseButton::Left, false, to});
    }
    ASSERT_TRUE(WaitUntil(IsTargetMode));
    SendTargetCancel();

    Type(u".abilities");
    PressEnter();
    EXPECT_TRUE(WaitUntil([] { return Shown(AbilityBookId::kBook) != nullptr; }));
}

TEST_F(KretdInTown, CtrlAndShiftPutAHandleWithItsNameOverEachObjectInViewOnceUntilTheyAreLetGo)
{
    EnterTown();
    // Lists the open handles in front-to-back order, leaving out those already closed.
    const auto handles = [] {
        std::vector<CElement*> found;
        for (CElement* top = Interface().topFront; top != nullptr; top = top->NextSibling())
            if (!top->IsClosed() && top->Is<CInterfaceObjectHandle>())
                found.push_back(top);
        return found;
    };
    const KeyModifiers both{.ctrl = true, .shift = true};
    // Each key event carries the modifiers as they stand after it: Ctrl alone first, then both.
    Post(KeyEvent{.key = Key::Ctrl, .modifiers = {.ctrl = true}});
    Post(KeyEvent{.key = Key::Shift, .modifiers = both});
    Post(MouseMoveEvent{OnScreen({20, 200})});
    Wait(kAnswerTime);
    const std::vector<CElement*> shown = handles();
    ASSERT_FALSE(shown.empty());
    EXPECT_LE(shown.size(), 101U);
    // A few more passes with the keys still down must not add a second set.
    Wait(kPassTime * 3);
    EXPECT_EQ(handles().size(), shown.size()) << "made once while the keys are held";
    bool namedMobile = false;
    for (CElement* handle : shown) {
        const CItem* object = static_cast<CInterfaceObjectHandle*>(handle)->GetObject();
        const CElement* name = handle->FindDescendantById(HandleId::kName);
        ASSERT_NE(object, nullptr);
        ASSERT_NE(name, nullptr);
        namedMobile = namedMobile || (object->IsMobile() && !name->GetText().empty());
        // An item's name is known to the program and must be there already. A mobile's has to be
        // asked of the server, so one that has arrived is enough.
        if (!object->IsMobile()) {
            EXPECT_EQ(name->GetText(), object->GetLocalizedName());
        }
    }
    EXPECT_TRUE(namedMobile) << "the server answers the requests for the mobiles' names";

    // Released in turn, Shift first while Ctrl is still held, and then Ctrl with no modifiers
    // left.
    Post(KeyEvent{.key = Key::Shift, .modifiers = {.ctrl = true}, .down = false});
    Post(KeyEvent{.key = Key::Ctrl, .down = false});
    Post(MouseMoveEvent{OnScreen({24, 200})});
    Wait(kPassTime * 3);
    EXPECT_TRUE(handles().empty());
}

TEST_F(KretdInTown, EndingWithTheMahjongBoardOpenClosesTheBoardBeforeItsWindowsGo)
{
    EnterTown();
    OpenMahjongBoard(0x40000777);
    RunPass();
    // The board has to be open, or the end below would not go through its closing at all.
    ASSERT_NE(FindMahjongBoard(), nullptr);
    // The closing board leaves the game, which tells the board's owner: the owner must still be there, or the
    // program aborts on its way out.
    kretd.reset();
}
