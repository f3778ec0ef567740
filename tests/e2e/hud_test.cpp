/*
 * Tests what lies over the game view: menu bar, radar, item properties, context menus, name bars,
 * and the older ways of describing items. The client is driven by mouse and keys while the server
 * sends or answers packets, and the checks compare window state with the packets received. Tests
 * that need a server without property lists must say so before logging in. Positions are mostly
 * taken from the middle of a window, so they hold wherever it opens.
 */
#include <gtest/gtest.h>

#include "client2d/ui/gump_registry.h"
#include "client2d/ui/name_bars.h"
#include "client2d/windows/game/hud/context_menu_gump.h"
#include "client2d/windows/game/hud/damage_numbers.h"
#include "client2d/windows/game/hud/equipment_info_gump.h"
#include "client2d/windows/game/hud/item_prop_gump.h"
#include "client2d/windows/game/hud/menu_bar.h"
#include "client2d/windows/game/hud/name_bar.h"
#include "client2d/windows/game/hud/pointer_gump.h"
#include "client2d/windows/game/hud/radar_gump.h"
#include "client2d/windows/game/magic/spellbook_gump.h"
#include "client2d/windows/help/context_help_gump.h"
#include "client2d/windows/window_kinds.h"
#include "client_support/played_client.h"
#include "data/journal.h"
#include "sample_data/catalog.h"
#include "seam/help_ui.h"
#include "session/desktop/desktop.h"
#include "world/magic/spellbook.h"
#include "world/map/map_state.h"
#include "world/objects/world_objects.h"
#include "world/properties/item_props.h"
#include "world/properties/property_lists.h"

namespace {

constexpr TilePos kStart = SamplePlace::kStart;

struct Hud : testing::Test, PlayedClient {
    Serial AddSword()
    {
        SceneObject sword{.name = "a sword", .graphic = SampleArt::kSword, .position = kStart + TilePos{-1, 3, 0}};
        const Serial serial = GetScene().AddItem(std::move(sword)).serial;
        Wait(300);
        return serial;
    }

    // Looks for the whole packet among everything received so far, waiting if it is not there yet.
    // Nothing is removed, so an equal packet sent earlier would also satisfy it.
    bool ServerGot(const PacketBuffer& packet)
    {
        return WaitUntil([&] { return std::ranges::count(server.received, packet.Data()) != 0; }, 1000);
    }

    static CGump& MenuButton(std::u16string_view label)
    {
        // Children that are not text buttons cast to null and are passed over; a label that is not
        // there ends the test by exception.
        for (const auto& child : FindGump<CMenubarGump>()->Children())
            if (auto* button = dynamic_cast<CTextButtonGump*>(child.get()); button && button->Label() == label)
                return *button;
        throw std::runtime_error("no such button");
    }
};

} // namespace

TEST_F(Hud, TheMenuBarOpensTheRadarAndHelpAndComesBackAsItWasLeft)
{
    StartAtLogin();
    // The bar exists at the login screen already but stays hidden until the player is in the
    // world.
    EXPECT_FALSE(WaitFor<CMenubarGump>().visible);
    LogIn();

    Click(MenuButton(u"Map"));
    DoubleClick(Middle(WaitFor<CRadarGump>()));
    EXPECT_EQ(WaitFor<CRadarGump>().Art(), kLargeRadarGumpArt);
    Screenshot("hud_radar");

    // The same button is watched through all its states: it starts to blink when a topic is
    // waiting, and has stopped by the time the opened help is closed.
    CTextButtonGump& help = WaitFor<CMenubarGump>().HelpButton();
    HelpUi::Get().HelpTopicShown(false);
    EXPECT_TRUE(help.blinking);
    Click(help);
    WaitFor<CContextHelpGump>().Close();
    EXPECT_FALSE(help.blinking);

    // The bar's first child folds it up, a state that has to survive the restart below.
    Click(*WaitFor<CMenubarGump>().Children().front());
    const Point icon = Middle(WaitFor<ItemPropertyIcon>());
    Drag(icon, icon - Point{100, 50});
    // Must come after the last change and before Start(), which begins the client anew. From there
    // on windows are fetched again, as the old references belong to the former run.
    SaveDesktopFile();
    Start();
    clock.Advance(10'000); // Past the splash.
    Wait(100);
    LogIn();
    EXPECT_EQ(WaitFor<CRadarGump>().Art(), kLargeRadarGumpArt);
    EXPECT_EQ(Middle(WaitFor<ItemPropertyIcon>()), icon - (Point{100, 50}));
    ASSERT_TRUE(WaitFor<CMenubarGump>().IsMinimized());
    Click(WaitFor<CMenubarGump>());
    EXPECT_FALSE(WaitFor<CMenubarGump>().IsMinimized());

    GetScene().Send(BeginExtendedPacket(ExtendedCommand::CloseGump).U32(7).U32(0));
    EXPECT_TRUE(WaitUntil([] { return FindGump<CRadarGump>() == nullptr; }));
}

TEST_F(Hud, PropertiesShowInEachOfTheFourModes)
{
    LogIn();
    const Serial sword = AddSword();
    // The client asks for the list by itself as soon as the sword appears, before any hovering.
    EXPECT_TRUE(ServerGot(BeginPacket(PacketId::PropertyList).U32(sword)));
    const CItemPropGump& window = WaitFor<CItemPropGump>();
    const ItemPropertyIcon& icon = WaitFor<ItemPropertyIcon>();
    const auto hover = [&] {
        MoveMouse(PointOn(sword));
        // Long enough for the properties to appear over a resting mouse.
        Wait(600);
    };

    hover();
    EXPECT_TRUE(window.visible);
    EXPECT_EQ(window.Position(), PointOn(sword) + (Point{30, 10}));
    Screenshot("hud_properties");

    // Each double click on the icon moves to the next mode. In this second one hovering shows
    // nothing and a click is needed.
    DoubleClick(Middle(icon));
    hover();
    EXPECT_FALSE(window.visible);
    Click(PointOn(sword));
    EXPECT_TRUE(WaitUntil([&] { return window.visible; }));

    // In the third mode the window takes the icon's place, and the icon hides meanwhile.
    DoubleClick(Middle(icon));
    hover();
    EXPECT_TRUE(window.ScreenRect().Contains(Middle(icon)));
    EXPECT_FALSE(icon.visible);

    // Leaving the sword for the icon's place brings the icon back, so it can take the next double
    // click.
    MoveMouse(Middle(icon));
    Wait(100);
    DoubleClick(Middle(icon));
    hover();
    // In the fourth mode the window stays with the last item even when the mouse has left it.
    MoveMouse(Middle(window));
    Wait(600);
    EXPECT_TRUE(window.visible);
    EXPECT_EQ(ItemProps::Get().shown, sword);
    Screenshot("hud_always_up");
    // With the window up, the double click goes to it, and it closes the circle back to the first
    // mode.
    DoubleClick(Middle(window));
    EXPECT_EQ(GetItemPropsMode(), ItemPropsDisplay::FollowMouse);
}

TEST_F(Hud, AContextMenuIsAnsweredAndLeadsToDamageAndTheQuestArrow)
{
    LogIn();
    const Serial perrin = Named("Perrin").serial;
    // Opens the menu afresh each time, as every answer or cancel closes it. Use the returned list
    // at once, while that menu stands.
    const auto openMenu = [&]() -> const GumpList& {
        Click(PointOn(perrin));
        return WaitFor<CContextMenuGump>().Children();
    };
    const auto choice = [&](int tag) {
        return BeginExtendedPacket(ExtendedCommand::ContextMenuChoice).U32(perrin).U16(tag);
    };

    openMenu();
    // Escape and a click on bare ground must both close the menu.
    PressKey(Key::Escape);
    EXPECT_EQ(FindGump<CContextMenuGump>(), nullptr);
    openMenu();
    Click(PointOn(kStart + TilePos{0, 5, 0}));
    EXPECT_EQ(FindGump<CContextMenuGump>(), nullptr);
    Wait(1000);

    // The last entry opens a second menu instead of answering, so the choice is made from the
    // children of that one.
    Click(*openMenu().back());
    const CGump& spar = *WaitFor<CContextMenuGump>().Children().back();
    MoveMouse(Middle(spar));
    Wait(100);
    Screenshot("hud_context_menu");
    Click(spar);
    EXPECT_TRUE(ServerGot(choice(4)));
    WaitFor<CDamageNumbersGump>();
    Wait(1000);

    Click(*openMenu()[2]);
    EXPECT_TRUE(ServerGot(choice(2)));
    const CPointerGump& arrow = WaitFor<CPointerGump>();
    Wait(100);
    Screenshot("hud_arrow_and_damage");
    // Clicking the arrow only reports to the server; the wait below then sees both the arrow and
    // the numbers go.
    Click(arrow, MouseButton::Right);
    EXPECT_TRUE(ServerGot(BeginExtendedPacket(ExtendedCommand::PointerClick).U8(1)));
    EXPECT_TRUE(WaitUntil([] { return !FindGump<CPointerGump>() && !FindGump<CDamageNumbersGump>(); }));
}

TEST_F(Hud, NameBarsNameTheirObjectsAndTakeTheirClicks)
{
    LogIn();
    const Serial sword = AddSword();
    const Serial perrin = Named("Perrin").serial;
    // No release follows, so the keys count as held and the bars stay for the rest of the test.
    Post(KeyEvent{.key = Key::Shift, .modifiers = {.ctrl = true, .shift = true}});
    EXPECT_TRUE(ServerGot(BeginPacket(PacketId::MobileName).U32(perrin)));
    Wait(200);
    Screenshot("hud_name_bars");
    EXPECT_EQ(FindGump<CNameBarGump>(perrin)->Name(), u"Perrin");
    // The bar capitalises the words: the server's name for it is "a sword".
    EXPECT_EQ(FindGump<CNameBarGump>(sword)->Name(), u"A Sword");

    // Bars of things standing close together can overlap, and the one on top would take the
    // clicks.
    GetNameBar(sword)->BringToFront();
    const Point bar = Middle(*GetNameBar(sword));
    DoubleClick(bar);
    EXPECT_TRUE(ServerGot(BeginPacket(PacketId::DoubleClick).U32(sword)));
    // Keeps the press below from counting as part of the double click.
    Wait(1000);
    Press(bar);
    // Dragging the bar picks up the item itself, and with the item gone its bar goes too.
    MoveMouse(bar + Point{20, 20});
    EXPECT_TRUE(ServerGot(BeginPacket(PacketId::PickUpItem).U32(sword).U16(1)));
    EXPECT_EQ(GetNameBar(sword), nullptr);
}

TEST_F(Hud, WithoutPropertyListsAClickDescribesEquipment)
{
    server.characterListFlags = 0;
    LogIn();
    Click(PointOn(AddSword()));
    CEquipmentInfoGump& info = WaitFor<CEquipmentInfoGump>();
    // The last journal line, so nothing may be written after the description.
    EXPECT_EQ(Journal::Get().entries.back().text, u"Crafted by Tobin [Exceptional/Charges: 12]");
    Screenshot("hud_equipment_info");
    Click(info, MouseButton::Right);
    EXPECT_EQ(FindGump<CEquipmentInfoGump>(), nullptr);
}

TEST_F(Hud, WithoutPropertyListsASpellbookHoldsItsSpellsAsItems)
{
    constexpr int kPages = 8 + 24;
    server.characterListFlags = 0;
    LogIn();
    OpenSpellbookOfType(SpellbookType::Arcane);
    CSpellbookGump& book = WaitFor<CSpellbookGump>();
    Wait(200);
    // Far beyond the end on purpose: the book must stop at its last spread. Of 32 pages counted
    // from 0 that is 30 and 31, so the left one is kPages - 2.
    book.GoToPage(1000);
    Wait(100);
    EXPECT_EQ(book.LeftPage(), kPages - 2);
}

TEST_F(Hud, TheTownStandsOnBothFacetsAndAtNight)
{
    LogIn();
    Click(MenuButton(u"Map"));
    Say(u".facet 1");
    EXPECT_EQ(MapState::Get().facet, 1);
    // Changing the facet must neither lose the player's place nor the people around him.
    EXPECT_TRUE(GetPlayer().IsPlaced());
    EXPECT_NE(FindMobile(Named("Perrin").serial), nullptr);
    // These are spoken for the picture alone; no check follows them.
    for (const char16_t* line : {u".season 3", u".weather", u".time 23", u".light 16", u".effect"})
        Say(line);
    Screenshot("hud_night");
}
