/*
 * Plays hovers, clicks and option changes against the item property window and checks when it
 * shows, where it lies and when it hides. The fixture puts one item with a cached property list
 * into the world, so the list is there before the first hover. Input calls such as
 * BeginItemPropsHover or SingleClickObject change shared property state, ItemPropsTick measures
 * the time, and UpdateItemProperties carries the result over to the window. A test that skips that
 * last step would still see the window as it was.
 */
#include <gtest/gtest.h>

#include "client3d/windows/game/hud/item_properties.h"
#include "data/enabled_features.h"
#include "data/language.h"
#include "settings/options.h"
#include "settings/setting_watch.h"
#include "support3d/interface_fixture.h"
#include "world/objects/world_objects.h"
#include "world/properties/item_props.h"
#include "world/properties/property_lists.h"

namespace {

using enum ItemPropsDisplay;

constexpr Serial kSword = kItemSerialBit | 0x61;
constexpr TilePos kHome{1000, 1000, 0};

struct ItemProperties : InterfaceFixture, testing::Test {
    ItemProperties()
    {
        InitLocalization("enu");
        SetClientFeatureFlags(static_cast<std::uint32_t>(CharacterListFlag::ObjectProperties));
        EnterAt(kHome);
        AddItem(kSword, 0x0F5E, kHome);
        // The first entry's number is 1020000 plus the graphic given to AddItem, 1020000 + 3934 =
        // 1023934, so the two calls have to name the same graphic. The second entry passes two
        // arguments, parted by a tab.
        StorePropertyList(kSword, 1, 1020000 + 0x0F5E, u"");
        StorePropertyList(kSword, 1, 1060639, u"20\t30");
        FinishPropertyList(kSword);
        // Drops whatever the set-up sent, so that a test sees only the packets it caused itself.
        TakeSentPackets();
    }

    /// The game tick's share, and what the program's side does with its news.
    void Tick(Ticks duration)
    {
        // The clock moves first, because ItemPropsTick compares against it. The window is updated
        // after the tick has decided, and the frame draws the outcome.
        Advance(duration);
        ItemPropsTick();
        UpdateItemProperties();
        Frame();
    }

    void Hover(Point mouse)
    {
        // The mouse is placed before the hover begins, since the window takes its place from the
        // mouse. The hover is started by hand because no window shows the sword.
        MoveTo(mouse);
        BeginItemPropsHover(kSword);
    }
};

} // namespace

TEST_F(ItemProperties, AHoverShowsTheWindowBesideTheMouseOnlyAfterMoreThan400Ms)
{
    SetItemPropsMode(FollowMouse);
    Hover({100, 100});
    // Exactly 400 ms is still too short; the single millisecond added below tips it over.
    Tick(400);
    EXPECT_EQ(FindItemPropertiesGump(), nullptr);
    Tick(1);
    CItemPropertiesGump* window = FindItemPropertiesGump();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->visible);
    // The window opens 30 to the right of the mouse and 10 below it: 100 + 30 and 100 + 10.
    EXPECT_EQ(window->x, 130);
    EXPECT_EQ(window->y, 110);
    EXPECT_NE(UniStrToUtf8(window->FindChildById(ItemPropsId::kTitle)->GetText()), "No Item");

    EndItemPropsHover();
    UpdateItemProperties();
    // The window is hidden, not destroyed: the same pointer is read again after the second hover.
    EXPECT_FALSE(window->visible);

    // Near the right edge it opens to the left of the mouse.
    const Size screen = Host().ScreenSize();
    Hover({screen.width - 20, 100});
    Tick(401);
    // The window's right edge touches the mouse's x here, without the gap of 30 used on the other
    // side.
    EXPECT_EQ(window->x + window->width, screen.width - 20);
}

TEST_F(ItemProperties, AWindowThatThePlayerClosesTakesTheHoverInItAlong)
{
    SetItemPropsMode(FollowMouse);
    CInterfaceGump* container = OpenOnDesktop<CInterfaceGump>();
    Hover({100, 100});
    Tick(401);
    CItemPropertiesGump* window = FindItemPropertiesGump();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->visible);

    // The test never ends the hover itself. Closing the container has to do that, and the next
    // update then hides the window.
    EXPECT_TRUE(container->OnRightClick(5, 5));
    UpdateItemProperties();
    EXPECT_FALSE(window->visible);
}

TEST_F(ItemProperties, AtTheIconTheWindowTakesTheIconsPlaceAndGivesItBack)
{
    SetItemPropsMode(AtIcon);
    Hover({100, 100});
    Tick(401);
    CItemPropertiesGump* window = FindItemPropertiesGump();
    ASSERT_NE(window, nullptr);
    CItemPropsIcon* icon = window->icon.Get();
    ASSERT_NE(icon, nullptr);
    const Size screen = Host().ScreenSize();
    // The icon sits flush with the right edge of the screen. Icon and window take turns: exactly
    // one of them is visible before and after the hover ends.
    EXPECT_EQ(icon->x + icon->width, screen.width);
    EXPECT_FALSE(icon->visible);
    EXPECT_TRUE(window->visible);

    EndItemPropsHover();
    UpdateItemProperties();
    EXPECT_FALSE(window->visible);
    EXPECT_TRUE(icon->visible);
}

TEST_F(ItemProperties, AlwaysUpShowsOnTheNextTickAndStaysAtLeastItsSmallestSize)
{
    SetItemPropsMode(AlwaysUp);
    Hover({100, 100});
    // One millisecond is enough, as this mode has no hover delay.
    Tick(1);
    CItemPropertiesGump* window = FindItemPropertiesGump();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->visible);
    EXPECT_GE(window->width, CItemPropertiesGump::kAlwaysUpSize.width);
    EXPECT_GE(window->height, CItemPropertiesGump::kAlwaysUpSize.height);
    EndItemPropsHover();
    UpdateItemProperties();
    // The end of the hover leaves the window up, unlike in the modes that follow the mouse or the
    // icon.
    EXPECT_TRUE(window->visible);
}

TEST_F(ItemProperties, DoubleClickingTheWindowStepsTheModeAroundAndKeepsIt)
{
    SetItemPropsMode(AlwaysUp);
    Hover({100, 100});
    Tick(1);
    CItemPropertiesGump* window = FindItemPropertiesGump();
    ASSERT_NE(window, nullptr);
    // Starting from AlwaysUp, four double clicks visit each mode once and return to the start.
    // Both the stored mode and the window's own copy are compared, after the update that brings
    // them together.
    for (const ItemPropsDisplay next : {FollowMouse, SingleClick, AtIcon, AlwaysUp}) {
        window->OnLeftDoubleClick(4, 4);
        UpdateItemProperties();
        EXPECT_EQ(GetItemPropsMode(), next);
        EXPECT_EQ(window->mode, next);
    }
}

TEST_F(ItemProperties, AMobilesNameTakesTheColourOfItsStanding)
{
    // Hues 0 and 1000 come out as 0x7FE0, the same colour as hue 53.
    const std::pair<HueId, Pixel> cases[] = {{34, 0x6800},  {53, 0x7FE0},  {63, 0x03E0}, {89, 0x02BF},
                                             {144, 0x7DE0}, {946, 0x4A52}, {0, 0x7FE0},  {1000, 0x7FE0}};
    for (const auto& [hue, colour] : cases)
        EXPECT_EQ(GetItemPropsTitleColour(hue), colour) << hue;
}

TEST_F(ItemProperties, HidingTheIconAppliesTheModeAgainAndShowingItBringsItsPictureBack)
{
    // What the program's hud does when the setting changes.
    const SettingWatch watch(ConfigKey::ItemPropsIcon, ReapplyItemPropsMode);
    SetItemPropsMode(FollowMouse);
    Hover({100, 100});
    Tick(401);
    CItemPropertiesGump* window = FindItemPropertiesGump();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->icon.Get(), nullptr);
    // When the window follows the mouse, the icon stays visible beside it; only AtIcon swaps the
    // two.
    EXPECT_TRUE(window->icon->visible);
    SetOnOffOption("ItemPropsIcon", false);
    EXPECT_FALSE(window->icon->visible);
    EXPECT_EQ(GetTextOption("ItemPropsMode"), "Follow Mouse") << "the mode is stored again";
    SetOnOffOption("ItemPropsIcon", true);
    EXPECT_TRUE(window->icon->visible);
}

TEST_F(ItemProperties, ASingleClickShowsTheListBesideTheMouseForLongerTheLongerItIsAndHoversDoNothing)
{
    SetItemPropsMode(SingleClick);
    Hover({100, 100});
    // 1000 ms is far past the 400 ms that would open the window in FollowMouse.
    Tick(1000);
    EXPECT_EQ(FindItemPropertiesGump(), nullptr) << "a hover shows nothing in this mode";

    SingleClickObject(kSword);
    EXPECT_TRUE(TakeSentPackets().empty()) << "the cached list is shown, not asked for";
    UpdateItemProperties();
    CItemPropertiesGump* window = FindItemPropertiesGump();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->visible);
    EXPECT_EQ((Point{window->x, window->y}), (Point{130, 110}));
    // Two entries of the list and six to spare, half a second each.
    Tick(4000);
    EXPECT_TRUE(window->visible);
    Tick(1);
    EXPECT_FALSE(window->visible);
}
