/*
 * Checks the context menu that opens on a server's answer, and the tool tips that appear over
 * elements. For the menu, the fixture fills the shared ContextMenu record and calls OpenPopupMenu,
 * as an arriving answer would, and the tests then click on rows found by their screen position.
 * Each Answer opens a new menu, so the tests ask GetPopupMenu again instead of keeping an old
 * pointer. The tool tip tests measure texts directly and then let time pass with the mouse resting
 * on an element.
 */
#include <gtest/gtest.h>

#include "client3d/ui/lists.h"
#include "client3d/ui/text_elements.h"
#include "client3d/windows/game/hud/popup_menu.h"
#include "data/cliloc.h"
#include "data/language.h"
#include "settings/help_settings.h"
#include "support3d/interface_fixture.h"
#include "world/objects/world_objects.h"

namespace {

constexpr Serial kChest = kItemSerialBit | 0x51;
// Entry adds its tag to this number, so tag 1 shows text 3006151 and tag 2 shows 3006152. Rows
// with different tags thus have different texts.
constexpr MessageId kOpen = 3006150;

struct PopupMenus : InterfaceFixture, testing::Test {
    PopupMenus()
    {
        InitLocalization("enu");
        EnterAt({1000, 1000, 0});
        AddItem(kChest, 0x0E40, {1001, 1000, 0});
        TakeSentPackets();
    }

    /// The server's answer to a click at that place.
    void Answer(std::vector<ContextMenuEntry> entries, Point at = {100, 100})
    {
        // The record is filled completely before OpenPopupMenu, which takes no arguments and has
        // only this record to build from. The frame after it lays out the rows, so their positions
        // can be clicked.
        ContextMenu& menu = ContextMenu::Get();
        menu.object = kChest;
        menu.askedAt = at;
        menu.entries = std::move(entries);
        OpenPopupMenu();
        Frame();
    }

    // Needs an open menu, as GetPopupMenu is used unchecked. A menu without a list counts as
    // having no rows.
    std::vector<CElement*> Rows() const
    {
        auto* list = dynamic_cast<CBaseList*>(GetPopupMenu()->list.Get());
        return list != nullptr ? list->Items() : std::vector<CElement*>{};
    }

    // Gives null for a row without a text child of that id; the callers expect each row to have
    // one.
    static CTextElement* TextOf(CElement* row)
    {
        return dynamic_cast<CTextElement*>(row->FindChildById(PopupId::kRowText));
    }
};

ContextMenuEntry Entry(std::uint16_t tag, bool fullOnly = false, bool disabled = false,
                       std::optional<Pixel> colour = std::nullopt)
{
    return {.text = kOpen + tag, .tag = tag, .disabled = disabled, .fullMenuOnly = fullOnly, .colour = colour};
}

} // namespace

TEST_F(PopupMenus, ARowSendsItsTagForTheObjectAndTheMenuCloses)
{
    Answer({Entry(1), Entry(2)});
    ASSERT_TRUE(IsPopupMenuOpen());
    const std::vector<CElement*> rows = Rows();
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(UniStrToUtf8(TextOf(rows[1])->GetText()), UniStrToUtf8(GetClilocString(kOpen + 2)));
    // The row is 12 wider than its text.
    EXPECT_EQ(rows[0]->width, TextOf(rows[0])->width + 12);

    // Four pixels in from the corner lies inside the row, clear of its edge.
    Click(rows[1]->ScreenPosition() + Point{4, 4});
    // 00 0B is the packet's length of 11 bytes, 40 00 00 51 is kChest, and the closing 00 02 is
    // the tag of the second entry.
    EXPECT_EQ(TakeSentPackets(), Packets{Hex("BF 00 0B 00 15 40 00 00 51 00 02")});
    EXPECT_FALSE(IsPopupMenuOpen());
}

TEST_F(PopupMenus, AChoiceForAnObjectThatWentSendsNothingButCloses)
{
    Answer({Entry(1)});
    // The place is read while the chest still exists, so the click lands where the row was shown.
    const Point row = Rows()[0]->ScreenPosition() + Point{4, 4};
    ReceivePacket(BeginPacket(PacketId::DeleteObject).U32(kChest));
    Click(row);
    EXPECT_TRUE(TakeSentPackets().empty());
    EXPECT_FALSE(IsPopupMenuOpen());
}

TEST_F(PopupMenus, EntriesForTheFullMenuHideBehindAButtonThatShowsThemAll)
{
    // Both entries are for the full menu only, which leaves the short menu with no rows but with
    // the button.
    Answer({Entry(1, true), Entry(2, true)});
    EXPECT_TRUE(Rows().empty());
    CElement* more = GetPopupMenu()->FindChildById(PopupId::kMoreEntries);
    ASSERT_NE(more, nullptr);
    Click(more->ScreenPosition() + Point{2, 2});
    ASSERT_TRUE(IsPopupMenuOpen());
    // The menu is looked up afresh after the click, so the test holds whether the window was kept
    // or replaced.
    EXPECT_EQ(GetPopupMenu()->mode, CPopupMenuGump::Mode::Full);
    EXPECT_EQ(Rows().size(), 2U);
    EXPECT_EQ(GetPopupMenu()->FindChildById(PopupId::kMoreEntries), nullptr);
}

TEST_F(PopupMenus, DisabledRowsAreGreyEvenWithAColourAndColouredRowsTakeTheirs)
{
    Answer({Entry(1, false, true, Pixel{0x001F}), Entry(2, false, false, Pixel{0x001F}), Entry(3)});
    const std::vector<CElement*> rows = Rows();
    ASSERT_EQ(rows.size(), 3U);
    // The first entry has a colour and is disabled as well: the grey wins. The second turns 0x001F
    // into 0x801F, the same colour with the top bit set. The third has no colour and gets 0xFFFF.
    EXPECT_EQ(TextOf(rows[0])->colour, 0xCA52);
    EXPECT_EQ(TextOf(rows[1])->colour, 0x801F);
    EXPECT_EQ(TextOf(rows[2])->colour, 0xFFFF);
}

TEST_F(PopupMenus, AMenuNearTheEdgesIsPulledInAndNeverLeavesTheScreen)
{
    const Size screen = Host().ScreenSize();
    Answer({Entry(1)}, {screen.width - 5, screen.height - 5});
    const CPopupMenuGump* menu = GetPopupMenu();
    // A click 5 from the corner would push the menu out, so its right and bottom edges are pulled
    // to 10 from the screen's.
    EXPECT_EQ(menu->x + menu->width, screen.width - 10);
    EXPECT_EQ(menu->y + menu->height, screen.height - 10);
    Answer({Entry(1)}, {-40, -40});
    // On the left and top the limit is 0, with no margin of 10.
    EXPECT_EQ(GetPopupMenu()->x, 0);
    EXPECT_EQ(GetPopupMenu()->y, 0);
}

TEST_F(PopupMenus, APressOutsideOrARightClickClosesTheMenu)
{
    Answer({Entry(1)});
    // The menu opened at (100, 100), so this point is well outside a menu with one row.
    Click({600, 400});
    EXPECT_FALSE(IsPopupMenuOpen());
    Answer({Entry(1)});
    Click(Rows()[0]->ScreenPosition() + Point{4, 4}, MouseButton::Right);
    EXPECT_FALSE(IsPopupMenuOpen());
    // Covers both ways of closing: neither the press outside nor the right click on a row sends a
    // tag.
    EXPECT_TRUE(TakeSentPackets().empty());
}

TEST_F(PopupMenus, AToolTipOfOneWordKeepsTheFirstWidthAndALongTextWidensUntilWellWiderThanHigh)
{
    const Size word = MeasureToolTip(u"Gold");
    EXPECT_LT(word.width, CToolTipGump::kFirstWrapWidth);
    // One word and two words are equally high, so both fit on a single line.
    EXPECT_EQ(word.height, MeasureToolTip(u"Gold Gold").height);
    const Size text = MeasureToolTip(u"A long text of many words that wraps at first and then less and less");
    // With a wrap at the first width this text would be too high for its width. The measuring
    // therefore goes on with wider wraps until the ratio passes 1.6, which carries the width
    // beyond kFirstWrapWidth.
    EXPECT_GT(static_cast<double>(text.width) / text.height, 1.6);
    EXPECT_GT(text.width, CToolTipGump::kFirstWrapWidth);
}

namespace {

/// A square that has something to say.
struct Described : CElement {
    Described()
    {
        // The size is set before CreateBuffer, which takes no size of its own. The fill then
        // covers the whole square, so each point of it is drawn.
        width = 40;
        height = 40;
        CreateBuffer();
        Pixels().Fill({0, 0, 40, 40}, 0x801F);
    }
    CUnicodeString GetToolTipText() const override { return u"A chest of drawers"; }
};

} // namespace

TEST_F(PopupMenus, AToolTipShowsForTheElementUnderTheMouseAndGoesWhenTheMouseLeavesIt)
{
    auto* first = CElement::Adopt(nullptr, std::make_unique<Described>());
    auto* second = CElement::Adopt(nullptr, std::make_unique<Described>());
    // The squares now lie side by side, the first from x 0 to 39 and the second from 40 to 79.
    second->MoveBy(40, 0);
    MoveTo({10, 10});
    EXPECT_EQ(GetToolTipGump(), nullptr);
    // The mouse rests on the element past the tool tip delay.
    Wait(static_cast<Ticks>(HelpSettings::Get().toolTipPreDelay) + 1);
    Frame();
    CToolTipGump* tip = GetToolTipGump();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->owner.Get(), first);
    // The window is 10 wider than the measured text, and its left edge starts one cursor width to
    // the right of the mouse.
    EXPECT_EQ(tip->width, MeasureToolTip(u"A chest of drawers").width + 10);
    EXPECT_EQ(tip->x, 10 + Host().CursorSize().width);

    // This point is on the second square, which has a text too. Its tip has to wait for the delay
    // again, so none is open right after the move.
    MoveTo({50, 10});
    EXPECT_EQ(GetToolTipGump(), nullptr);
    HelpSettings::Get().useToolTips = false;
    // Even a direct request, with the mouse on an element that has a text, opens nothing once the
    // option is off.
    ShowToolTipGump();
    EXPECT_EQ(GetToolTipGump(), nullptr);
}
