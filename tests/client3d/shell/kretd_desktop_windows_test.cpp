/*
 * Runs the saving and restoring of the desktop with the real windows, from status bar and radar to
 * icons, containers and spellbooks. There are two ways back: a window closed by the player's right
 * click leaves a state in desktop.states that the next opening uses up, and a saved file is read
 * by LoadDesktopFile3D, which opens plain windows itself and queues containers and books until
 * they are opened. Windows closed with CloseElement leave no state, so the tests use it when what
 * comes back must come from the file. The tests note places and looks, close the windows, bring
 * them back and compare.
 */
#include <gtest/gtest.h>

#include "client3d/shell/kretd_desktop.h"
#include "client3d/windows/chat/party_windows.h"
#include "client3d/windows/desktop/desktop_window.h"
#include "client3d/windows/game/combat/ability_book.h"
#include "client3d/windows/game/hud/radar_gump.h"
#include "client3d/windows/game/items/container_gump.h"
#include "client3d/windows/game/items/item_family.h"
#include "client3d/windows/game/items/object_windows.h"
#include "client3d/windows/game/magic/icons.h"
#include "client3d/windows/game/magic/spellbook_gumps.h"
#include "client3d/windows/game/skills/skill_windows.h"
#include "client3d/windows/game/status/status_gump.h"
#include "client3d/windows/game/status/status_values.h"
#include "data/enabled_features.h"
#include "sample_data/catalog.h"
#include "session/session_module.h"
#include "settings/account_settings.h"
#include "settings/player_files.h"
#include "settings/settings_in_use.h"
#include "support/core/fake_chat_ui.h"
#include "support/core/fake_login_ui.h"
#include "support/files/sample_folder.h"
#include "support3d/interface_fixture.h"
#include "world/magic/spellbook.h"
#include "world/objects/layer.h"
#include "world/objects/world_objects.h"
#include "world/status/status_subscriptions.h"

namespace {

/// Saving the desktop writes the player's files, which must not land in the shared sample folder.
struct OwnSampleFolder {
    SampleFolderCopy folder;
};

// OwnSampleFolder has to be the first base: bases are built in the order listed, and
// InterfaceFixture is given the folder's path. It is also destroyed after the interface, so the
// files outlast their users.
struct DesktopRoundTrip : OwnSampleFolder, InterfaceFixture, testing::Test {
    DesktopRoundTrip() : InterfaceFixture(folder.Path())
    {
        AccountSettings::Get().acctId = "ann";
        AccountSettings::Get().playerName = "Ann";
        SettingsInUse::Get().shardName = "Isle";
        RegisterStatusGumps(state.registry);
        RegisterSkillWindows(state.registry);
        RegisterPartyWindows(state.registry);
        RegisterItemGumps(state.registry);
        RegisterIcons(state.registry);
        RegisterSpellbooks(state.registry);
        RegisterAbilityBook(state.registry);
        EnterAt({100, 100, 0});
        desktop.characterEntered = true;
        // These two functions are the link between the windows and this desktop. A window closed
        // by hand passes its record to the first; a window that opens passes a record to the
        // second, which fills it in from a kept state and returns true.
        windows.storeState = [this](const DesktopRecord& record) { StoreGumpDesktopState(desktop, record); };
        windows.restoreState = [this](Serial serial, DesktopRecord& record) {
            return RestoreGumpDesktopState(desktop, serial, record);
        };
    }

    /// Closes a window as the player does, with the right button on its middle.
    void CloseByHand(CElement* gump)
    {
        // The pointer must not be used after FreeClosedElements, so a weak handle tells whether
        // the element is really gone.
        const WeakHandle<CElement> handle = gump;
        Frame();
        // The click goes to whatever lies on top at the window's middle. Where windows overlap,
        // the caller has to close the front one first.
        Click({gump->x + gump->width / 2, gump->y + gump->height / 2}, MouseButton::Right);
        // An element that also takes double clicks has the click after the double-click time.
        Wait(600);
        Frame();
        // A closed element stays in the list until it is freed here, which is why the walks below
        // test IsClosed.
        FreeClosedElements();
        ASSERT_FALSE(handle);
    }

    // What is compared before and after. For the status bar and the radar the size stays empty and
    // the flag tells the look; journal and skills have a real size and a false flag.
    struct Placed {
        DesktopKind kind;
        Point at;
        Size size;
        bool flag; ///< The status bar's big look, the radar's small one.
        bool operator==(const Placed&) const = default;
    };

    static std::vector<Placed> Standing()
    {
        std::vector<Placed> placed;
        // Walks the top windows from the front. Windows of other kinds are passed over without an
        // entry, so a count of Standing is not a count of all that is open.
        for (CElement* top = Interface().topFront; top != nullptr; top = top->NextSibling()) {
            if (top->IsClosed())
                continue;
            if (const auto* status = dynamic_cast<CInterfaceStatusGump*>(top))
                placed.push_back({DesktopKind::Status, {top->x, top->y}, {}, status->id == StatusId::kBigStatusBar});
            else if (dynamic_cast<CInterfaceJournalGump*>(top) != nullptr)
                placed.push_back({DesktopKind::Journal, {top->x, top->y}, {top->width, top->height}, false});
            else if (dynamic_cast<CInterfaceSkillGump*>(top) != nullptr)
                placed.push_back({DesktopKind::Skills, {top->x, top->y}, {top->width, top->height}, false});
            else if (const auto* radar = dynamic_cast<CInterfaceRadarGump*>(top))
                placed.push_back({DesktopKind::Radar, {top->x, top->y}, {}, radar->IsSmall()});
        }
        // The order of the walk depends on which window is in front, so the list is sorted by
        // kind, and expected lists must follow the order of DesktopKind. Two entries of one kind
        // have no fixed order between them.
        std::ranges::sort(placed, {}, &Placed::kind);
        return placed;
    }

    StatusSubscriptions subscriptions{CloseEvictedWatcher};
    ShownStatus shown;
    SkillDisplay skillDisplay;
    FakeLoginUi loginUi;
    FakeChatUi chatUi;
    SessionModule session;
    KretdDesktopWindows windows;
    KretdDesktop desktop;
    WindowPlacement window{{800, 600}, {800, 600}, {20, 30}, false};
};

} // namespace

TEST_F(DesktopRoundTrip, TheSavedWindowsComeBackInTheirLooksAndPlacesAfterAllWereClosed)
{
    CInterfaceStatusGump* status = OpenStatusGump(GetPlayer().GetSerial());
    ASSERT_NE(status, nullptr);
    status->SwitchSize(); // the huge look
    // MoveBy takes a distance, so the wanted place less the present one is passed: from x 15 it
    // would be 40 - 15 = 25.
    status->MoveBy(40 - status->x, 50 - status->y);
    CInterfaceJournalGump* journal = OpenJournalGump();
    journal->ResizeTo(journal->width + 40, journal->height + 30);
    journal->MoveBy(200 - journal->x, 60 - journal->y);
    CInterfaceSkillGump* skills = OpenInterfaceSkillGump();
    skills->MoveBy(300 - skills->x, 40 - skills->y);
    auto* radar = OpenOnDesktop<CInterfaceRadarGump>();
    radar->ToggleSize();
    radar->MoveBy(120 - radar->x, 150 - radar->y);
    // Somebody else's skills are not the player's window and do not come back.
    auto* others = OpenOnDesktop<CInterfaceSkillGump>(SkillList{});
    // Built while the windows are still open, as it reads their sizes. The status flag is false
    // because the huge look is not the big one, the radar's because ToggleSize left the small
    // look.
    const std::vector<Placed> expected{{DesktopKind::Status, {40, 50}, {}, false},
                                       {DesktopKind::Journal, {200, 60}, {journal->width, journal->height}, false},
                                       {DesktopKind::Skills, {300, 40}, {skills->width, skills->height}, false},
                                       {DesktopKind::Radar, {120, 150}, {}, false}};
    // Five windows stand, with the other person's skills among them; just four are expected after
    // the load.
    ASSERT_EQ(Standing().size(), 5U);

    SaveDesktopFile3D(desktop, window);
    // No state is kept by this way of closing, so what stands after the load was read from the
    // file.
    for (CElement* open : std::initializer_list<CElement*>{status, journal, skills, radar, others})
        CloseElement(open);
    ASSERT_TRUE(Standing().empty());

    // Placement is off and apply is on: the main window is left alone and the saved windows are
    // opened.
    ASSERT_TRUE(LoadDesktopFile3D(desktop, false, true, false, window, {1024, 768}, {1280, 1024}));
    EXPECT_EQ(Standing(), expected);
}

TEST_F(DesktopRoundTrip, IconsAndTheBookOfAbilitiesComeBackWhereTheyWere)
{
    const auto place = [](CElement* element, Point at) {
        element->SetContainer(nullptr);
        element->MoveBy(at.x - element->x, at.y - element->y);
    };
    place(OpenOnDesktop<CSpellIcon>(0, 0, 18), {50, 60});
    place(OpenOnDesktop<CSkillIcon>(0, 0, 1), {110, 60});
    place(OpenOnDesktop<CWeaponAbilityIcon>(0, 0, false), {170, 60});
    CWeaponAbilitiesBook* book = OpenWeaponAbilitiesBook();
    // Turned away from the opening page, so that the comparison also covers the book's spread.
    book->GoToPage(6);
    place(book, {220, 120});
    // Describes each icon by its class, name and place and the book by its spread and place. The
    // list is sorted, because windows may come back in another order from front to back than they
    // had.
    const auto standing = [] {
        std::vector<std::string> found;
        for (CElement* top = Interface().topFront; top != nullptr; top = top->NextSibling()) {
            if (top->IsClosed())
                continue;
            const std::string at = Format(" %d,%d", top->x, top->y);
            if (top->Is<CIconBase>())
                found.push_back(std::string(top->description) + " " + UniStrToUtf8(top->name) + at);
            else if (const auto* abilities = dynamic_cast<const CWeaponAbilitiesBook*>(top))
                found.push_back(Format("abilities %d", abilities->spread) + at);
        }
        std::ranges::sort(found);
        return found;
    };
    const std::vector<std::string> saved = standing();
    ASSERT_EQ(saved.size(), 4U);

    SaveDesktopFile3D(desktop, window);
    // The windows are gathered first and closed afterwards, so that closing cannot disturb the
    // walk along the siblings.
    std::vector<CElement*> open;
    for (CElement* top = Interface().topFront; top != nullptr; top = top->NextSibling())
        open.push_back(top);
    // The gathered list holds every top window, so the others are left out here and stay open.
    for (CElement* top : open)
        if (top->Is<CIconBase>() || top->id == AbilityBookId::kBook)
            CloseElement(top);
    FreeClosedElements();
    ASSERT_TRUE(standing().empty());
    ASSERT_TRUE(LoadDesktopFile3D(desktop, false, true, false, window, {1024, 768}, {1280, 1024}));
    EXPECT_EQ(standing(), saved);
}

TEST_F(DesktopRoundTrip, AWindowClosedWithTheRightButtonOpensAgainWhereAndAsItWas)
{
    const auto place = [](CElement* gump, Point at) { gump->MoveBy(at.x - gump->x, at.y - gump->y); };
    // The radar keeps its place for itself: a journal that was never closed opens where it always does.
    auto* radar = OpenOnDesktop<CInterfaceRadarGump>();
    place(radar, {120, 150});
    CloseByHand(radar);
    CloseElement(OpenJournalGump());
    FreeClosedElements();
    // Only the radar's state is there: the journal was closed by the program and left none.
    ASSERT_EQ(desktop.states.size(), 1U);
    radar = OpenOnDesktop<CInterfaceRadarGump>();
    EXPECT_EQ((Point{radar->x, radar->y}), (Point{120, 150}));
    EXPECT_TRUE(radar->IsSmall()) << "the radar's looks are not minimized states";

    CInterfaceJournalGump* journal = OpenJournalGump();
    // Made larger than it opens, so that a journal of the usual size would fail the check after
    // reopening.
    journal->ResizeTo(journal->width + 40, journal->height + 30);
    const Size journalSize{journal->width, journal->height};
    place(journal, {200, 60});
    place(OpenInterfaceSkillGump(), {300, 40});
    CInterfaceStatusGump* status = OpenStatusGump(GetPlayer().GetSerial());
    ASSERT_NE(status, nullptr);
    place(status, {40, 50});
    // From the front, as each may lie over the next.
    for (CElement* gump : std::initializer_list<CElement*>{status, FindTopLevelGumpById(nullptr, {60015}), journal})
        CloseByHand(gump);
    // Three and not four, as the radar used up its state when it opened again.
    EXPECT_EQ(desktop.states.size(), 3U);

    journal = OpenJournalGump();
    EXPECT_EQ((Point{journal->x, journal->y}), (Point{200, 60}));
    EXPECT_EQ((Size{journal->width, journal->height}), journalSize);
    const CInterfaceSkillGump* skills = OpenInterfaceSkillGump();
    EXPECT_EQ((Point{skills->x, skills->y}), (Point{300, 40}));
    // With the mouse this far off, 40,50 can come only from the kept state.
    MoveTo({600, 500}); // a new bar stands on the mouse
    status = OpenStatusGump(GetPlayer().GetSerial());
    ASSERT_NE(status, nullptr);
    EXPECT_EQ((Point{status->x, status->y}), (Point{40, 50}));
    // Each opening took its own state out, so a later window of the same kind would start afresh.
    EXPECT_TRUE(desktop.states.empty());
}

TEST_F(DesktopRoundTrip, ThePlayersContainerReopensWhereItWasClosedOrWhereTheFileKeptIt)
{
    constexpr Serial kBackpack = 0x40000001;
    constexpr Serial kChest = 0x40000002;
    // The backpack is worn by the player and the chest stands on the ground beside; this
    // difference decides whose state is kept.
    AddItem(kBackpack, SampleArt::kBag, {100, 100, 0}).AttachToMobile(GetPlayer(), kLayerBackpack);
    AddItem(kChest, SampleArt::kChest, {101, 100, 0});

    CInterfaceContainerGump* backpack = OpenContainerGump(kBackpack);
    ASSERT_NE(backpack, nullptr);
    backpack->MoveBy(300 - backpack->x, 200 - backpack->y);
    CloseByHand(backpack);
    CInterfaceContainerGump* chest = OpenContainerGump(kChest);
    // Noted before the move, as the chest must not come back 10,10 away from here, where it was
    // closed.
    const Point chestAt{chest->x, chest->y};
    chest->MoveBy(10, 10);
    CloseByHand(chest);
    ASSERT_EQ(desktop.states.size(), 1U) << "a container on the ground is not kept";
    backpack = OpenContainerGump(kBackpack);
    EXPECT_EQ((Point{backpack->x, backpack->y}), (Point{300, 200}));
    chest = OpenContainerGump(kChest);
    EXPECT_NE((Point{chest->x, chest->y}), (chestAt + Point{10, 10}));
    EXPECT_TRUE(desktop.states.empty());

    // The file's backpack is asked for and, as the server opens it, goes to its place and answers the request.
    const Size size{backpack->width, backpack->height};
    // Closed by the program, so no state from this session is left and 60,70 below can come only
    // from the file.
    CloseElement(backpack);
    FreeClosedElements();
    ASSERT_TRUE(WritePlayerFile(
        *GetCharacterFilePath("desktop.krs"),
        WriteDesktopRecords(1,
                            {{.kind = DesktopKind::SizedContainer, .at = {60, 70}, .size = size, .serial = kBackpack}},
                            kKretdDesktopDialect)));
    ASSERT_TRUE(LoadDesktopFile3D(desktop, false, true, false, window, {1024, 768}, {1280, 1024}));
    // Loading opens no container, it only queues the serial. The test then opens the backpack
    // itself, in the server's place.
    ASSERT_EQ(desktop.reopenQueue, std::deque<Serial>{kBackpack});
    backpack = OpenContainerGump(kBackpack);
    EXPECT_EQ((Point{backpack->x, backpack->y}), (Point{60, 70}));
    // The opening answers the request: it takes the serial out of the queue and ends the wait
    // without a further step of the queue.
    EXPECT_TRUE(desktop.reopenQueue.empty());
    EXPECT_FALSE(desktop.reopenActive);
}

TEST_F(DesktopRoundTrip, ASpellbookOpensAgainWhereAndAtTheSpreadItWasClosedOrSaved)
{
    constexpr Serial kBackpack = 0x40000001;
    constexpr Serial kBook = 0x40000003;
    AddItem(kBackpack, SampleArt::kBag, {100, 100, 0}).AttachToMobile(GetPlayer(), kLayerBackpack);
    SetClientFeatureFlags(static_cast<std::uint32_t>(CharacterListFlag::ObjectProperties));
    // The server opens a book first and then tells what it holds: spells 1, 9 and 17, whose pages are 8, 9 and 10,
    // the spread of 8 the first after the index.
    const auto openBook = [this] {
        // The order counts: the window is shown before the content is applied, so a kept spread
        // has to hold through the refresh that follows.
        AddContent(kBook, SampleArt::kSpellbook, kBackpack);
        ShowSpellbook(kBook);
        // One bit per spell, eight to a byte, starting with spell 1: the lowest bit of the third
        // byte is spell 2 * 8 + 1 = 17. The five bytes not given are zero.
        const std::uint8_t mask[8] = {0x01, 0x01, 0x01};
        ApplySpellbookContent(kBook, 1, mask);
        RefreshSpellbookGumps(); // what the program's windows make of that news
    };
    // Gives place and spread as one string, or "shut" without a window, so a failed check shows at
    // once what differs.
    const auto standing = [](Serial book) {
        const CInterfaceSpellbookGump* open = FindSpellbookGump(book);
        return open != nullptr ? Format("%d,%d spread %d", open->x, open->y, open->spread) : std::string("shut");
    };

    openBook();
    CInterfaceSpellbookGump* book = FindSpellbookGump(kBook);
    ASSERT_NE(book, nullptr);
    // How the book opens with nothing kept, for the last check of this test.
    const std::string fresh = standing(kBook);
    book->GoToPage(8);
    book->MoveBy(150 - book->x, 90 - book->y);
    CloseByHand(book);
    openBook();
    EXPECT_EQ(standing(kBook), "150,90 spread 8");
    EXPECT_TRUE(desktop.states.empty());

    // Saved with the desktop, the book is asked for again after the login, after the backpack that holds it, and
    // opens as it was saved.
    FindSpellbookGump(kBook)->MoveBy(-20, 10);
    // The backpack is opened so that the file holds both. The book has just moved from 150,90 by
    // -20,10 and is saved at 130,100.
    ASSERT_NE(OpenContainerGump(kBackpack), nullptr);
    SaveDesktopFile3D(desktop, window);
    CloseElement(FindSpellbookGump(kBook));
    CloseElement(FindContainerGump(kBackpack));
    FreeClosedElements();
    // With no states left over, the place and spread checked below must come from the file.
    desktop.states.clear();
    ASSERT_TRUE(LoadDesktopFile3D(desktop, false, true, false, window, {1024, 768}, {1280, 1024}));
    ASSERT_EQ(desktop.reopenQueue, (std::deque<Serial>{kBackpack, kBook}));
    // Opened in the order of the queue, each opening taking its serial out, so the queue ends up
    // empty.
    OpenContainerGump(kBackpack);
    openBook();
    EXPECT_EQ(standing(kBook), "130,100 spread 8");
    EXPECT_TRUE(desktop.reopenQueue.empty());

    // The file's state was used up by the last opening and this closing adds none, so the book
    // opens as it did at first.
    CloseElement(FindSpellbookGump(kBook));
    FreeClosedElements();
    openBook();
    EXPECT_EQ(standing(kBook), fresh) << "a book closed by the program, not the player, keeps no place";
}
