/*
 * Exercises the windows that put a server's question to the player (hue, text, string and object
 * pickers), together with the radar and the menu bar. A question is opened on the test desktop,
 * given a frame to lay itself out, answered by clicks or typing, and the packets then taken are
 * compared with the expected reply. Taking the packets also empties them, so each answer is
 * checked alone and a second, unwanted reply would show up. Closing is part of what is tested, so
 * windows are reopened or watched through weak handles and not used after their answer.
 */
#include <gtest/gtest.h>

#include "client3d/ui/colour_elements.h"
#include "client3d/ui/lists.h"
#include "client3d/ui/radar_element.h"
#include "client3d/ui/text_elements.h"
#include "client3d/windows/game/hud/menu_bar.h"
#include "client3d/windows/game/hud/radar_gump.h"
#include "client3d/windows/game/questions/picker_gumps.h"
#include "net/requests/text_requests.h"
#include "net/requests/window_requests.h"
#include "sample_data/catalog.h"
#include "support/pixels/screenshot.h"
#include "support/sent_packets.h"
#include "support3d/interface_fixture.h"
#include "world/objects/graphic_sets.h"

namespace {

// Gives screen coordinates, as the simulated mouse needs, not coordinates within the parent.
Point CentreOf(const CElement* element)
{
    return element->ScreenPosition() + Point{element->width / 2, element->height / 2};
}

/// For a person to look at, where $KESTRAL_SCREENSHOTS says.
void Look(std::string_view name, CElement* window)
{
    const PixelBuffer picture({window->width, window->height});
    window->BlitTreeInto(picture.View(), {});
    SaveScreenshot(name, picture.View());
}

} // namespace

struct ItemQuestions : InterfaceFixture, testing::Test {
    ItemQuestions()
    {
        EnterAt(SamplePlace::kStart);
        TakeSentPackets();
    }

    // The frame after the click lets the window act on it, and an answering button closes the
    // window. The gump pointer must then not be used again. The assertion leaves just this helper,
    // not the test.
    void Press(CElement* gump, int buttonId)
    {
        const CElement* button = gump->FindDescendantById(buttonId);
        ASSERT_NE(button, nullptr) << buttonId;
        Click(CentreOf(button));
        Frame();
    }
};

TEST_F(ItemQuestions, TheHuePickerAnswersTheChosenHueOrThreeWhenClosed)
{
    constexpr Serial kAsker = 0x40000123;
    auto* picker = OpenOnDesktop<CInterfaceHuePicker>(HueQuestion{.serial = kAsker, .pickerId = 7, .initialHue = 0});
    Frame();
    ASSERT_NE(picker->colourPicker.Get(), nullptr);
    auto* colours = static_cast<CColorPicker*>(picker->colourPicker.Get());
    // Takes the fourth palette entry; at() throws if there are fewer, where an index would read
    // past the end.
    const int chosen = colours->Palette().at(3);
    colours->SetValue(chosen);
    Frame();
    Look("hue-picker", picker);
    Press(picker, ElementId::kOk);
    // The reply carries the palette value plus one, so a palette value of 52 would be sent as hue
    // 53.
    EXPECT_EQ(TakeSentPackets(), Packets{BuildHuePickerReply(kAsker, 7, static_cast<HueId>(chosen + 1)).Data()});
    EXPECT_EQ(FindHuePicker(kAsker), nullptr);

    // Asks again with picker id 8 in place of 7, so that the two replies can't be mistaken for
    // each other.
    picker = OpenOnDesktop<CInterfaceHuePicker>(HueQuestion{.serial = kAsker, .pickerId = 8, .initialHue = 0});
    Frame();
    Press(picker, ElementId::kCancel);
    // Cancelling answers too, with kCancelledHue in place of a colour, and closes the picker just
    // as choosing does.
    EXPECT_EQ(TakeSentPackets(), Packets{BuildHuePickerReply(kAsker, 8, kCancelledHue).Data()});
    EXPECT_EQ(FindHuePicker(kAsker), nullptr);
}

TEST_F(ItemQuestions, TheServersTextEntryAnswersTheTextTheNumberOrTheCancel)
{
    struct Case {
        std::uint8_t style;
        std::u16string typed;
        bool cancel;
        bool accepted;
        std::string sent;
    };
    // Style 1 sends the typed text as a number, so 0042 goes out as 42. A cancel sends an empty
    // text marked as not accepted, even though a name had been typed.
    const Case cases[] = {
        {0, u"Brynn", false, true, "Brynn"},
        {1, u"0042", false, true, "42"},
        {0, u"Brynn", true, false, ""},
    };
    for (const Case& each : cases) {
        CServerTextEntryBox* box = OpenServerTextEntry(
            {.serial = 9, .queryId = 3, .title = "", .mayCancel = true, .style = each.style, .limit = 20});
        Frame();
        // Typed without clicking into the box first, so the box has to take the keyboard when it
        // opens.
        Type(each.typed);
        Press(box, each.cancel ? ElementId::kCancel : ElementId::kOk);
        EXPECT_EQ(TakeSentPackets(), Packets{BuildTextEntryReplyPacket(9, 3, each.accepted, each.sent).Data()})
            << UniStrToUtf8(each.typed);
    }
}

TEST_F(ItemQuestions, AQuestionThatMayNotBeCancelledStaysThroughARightClick)
{
    CServerTextEntryBox* box = OpenServerTextEntry({.serial = 9, .queryId = 3, .title = "", .mayCancel = false});
    Frame();
    // On the pickers in this fixture a right click closes the window and sends an empty answer.
    // With mayCancel false it must do neither.
    Click(CentreOf(box), MouseButton::Right);
    Frame();
    EXPECT_FALSE(box->IsClosed());
    EXPECT_TRUE(TakeSentPackets().empty());
}

TEST_F(ItemQuestions, DoubleClickingTheRadarTwiceReturnsItToTheSmallLayout)
{
    auto* radar = OpenOnDesktop<CInterfaceRadarGump>();
    Frame();
    const int smallWidth = radar->width;
    // The double click is a toggle: the first one enlarges the radar and the second brings back
    // the width noted before.
    radar->OnLeftDoubleClick(1, 1);
    EXPECT_FALSE(radar->IsSmall());
    EXPECT_GT(radar->width, smallWidth);
    EXPECT_NE(radar->FindChildById(ElementId::kResizeGrip), nullptr);
    radar->OnLeftDoubleClick(1, 1);
    EXPECT_TRUE(radar->IsSmall());
    EXPECT_EQ(radar->width, smallWidth);
    // The same window changes its layout and is not replaced by a new one.
    EXPECT_EQ(FindRadarGump(), radar);
}

TEST_F(ItemQuestions, TheStringPickerSendsTheChosenLineOrNoneAndCloses)
{
    const PickerMenu menu{.serial = 0x40000200,
                          .menuId = 12,
                          .title = "Which way?",
                          .options = {{.graphic = 70, .name = "North"}, {.graphic = 71, .name = "South"}}};
    auto* picker = OpenOnDesktop<CInterfaceStringPickerGump>(menu);
    Frame();
    // A weak handle turns empty once the element is freed, which the raw picker pointer can't
    // show.
    WeakHandle<CElement> handle = picker;
    Press(picker, PickerId::kStringOk);
    // OK with no line chosen still answers, with zero for the choice, the graphic and the hue.
    EXPECT_EQ(TakeSentPackets(), Packets{BuildMenuChoicePacket(menu.serial, 12, 0, 0, 0).Data()}) << "none chosen";
    EXPECT_FALSE(handle);

    picker = OpenOnDesktop<CInterfaceStringPickerGump>(menu);
    Frame();
    std::vector<CElement*> radios;
    // Every radio has the same id, so a search from the picker would find the first one each time.
    // The walk goes from a radio up to its row, on to the next row and down to the radio there. It
    // ends at the last row or at a row without a radio, and the count checked below catches a walk
    // that stopped short.
    for (CElement* radio = picker->FindDescendantById(PickerId::kStringRadio); radio != nullptr;
         radio = radio->Parent()->NextSibling() ? radio->Parent()->NextSibling()->FindChildById(PickerId::kStringRadio)
                                                : nullptr)
        radios.push_back(radio);
    ASSERT_EQ(radios.size(), 2U);
    Click(CentreOf(radios[1]));
    Frame();
    Look("string-picker", picker);
    Press(picker, PickerId::kStringOk);
    // Choices count from 1, as 0 means none: the radio at index 1 is South, sent as 2 with its
    // graphic 71.
    EXPECT_EQ(TakeSentPackets(), Packets{BuildMenuChoicePacket(menu.serial, 12, 2, 71, 0).Data()});

    picker = OpenOnDesktop<CInterfaceStringPickerGump>(menu);
    Frame();
    handle = picker;
    // A right click closes the window with the same answer as choosing nothing.
    Click(CentreOf(picker), MouseButton::Right);
    Frame();
    EXPECT_EQ(TakeSentPackets(), Packets{BuildMenuChoicePacket(menu.serial, 12, 0, 0, 0).Data()});
    EXPECT_FALSE(handle);
}

TEST_F(ItemQuestions, AStringPickersLongLineWrapsInARowOfItsOwnHeight)
{
    const PickerMenu menu{
        .serial = 0x40000200,
        .menuId = 12,
        .title = "Which way?",
        .options = {{.name = "North"}, {.name = "South, across the bridge and on to where the road ends at the sea"}}};
    auto* picker = OpenOnDesktop<CInterfaceStringPickerGump>(menu);
    Frame();
    std::vector<const CElement*> rows;
    for (CElement* radio = picker->FindDescendantById(PickerId::kStringRadio); radio != nullptr;
         radio = radio->Parent()->NextSibling() ? radio->Parent()->NextSibling()->FindChildById(PickerId::kStringRadio)
                                                : nullptr)
        rows.push_back(radio->Parent());
    ASSERT_EQ(rows.size(), 2U);
    // The short line sets the height of a one-line row, and the wrapped one must be taller by at
    // least a full line step.
    EXPECT_GE(rows[1]->height, rows[0]->height + CTextArea::kLineStep) << "two lines or more";
    const CElement* text = rows[1]->FindChildById(nullptr, {0});
    ASSERT_NE(text, nullptr);
    bool secondLineDrawn = false;
    // The cast is needed because Pixels can't be called on a const element.
    const Surface drawn = const_cast<CElement*>(text)->Pixels();
    // Looks just at the band of the second line, from one line step down to two, and stops at the
    // text's own height. A single drawn pixel there is enough. The row's height alone would not
    // show that the wrapped words are painted.
    for (int py = CTextArea::kLineStep; py < 2 * CTextArea::kLineStep && py < text->height; ++py)
        for (int px = 0; px < text->width; ++px)
            secondLineDrawn = secondLineDrawn || drawn.Get({px, py}) != 0;
    EXPECT_TRUE(secondLineDrawn);
}

TEST_F(ItemQuestions, TheObjectPickerSendsTheObjectClickedAndNamesTheOneUnderTheMouse)
{
    const PickerMenu menu{.serial = 0x40000201,
                          .menuId = 5,
                          .title = "Make what?",
                          .options = {{.graphic = SampleArt::kBackpack, .hue = 0, .name = ""},
                                      {.graphic = SampleArt::kBag, .hue = 33, .name = "A bag"}}};
    auto* picker = OpenOnDesktop<CInterfaceObjectPickerGump>(menu);
    Frame();
    auto* list = static_cast<CBaseList*>(picker->options.Get());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetItemCount(), 2);
    const auto* first = static_cast<CInterfaceObjectPickerOption*>(list->ItemAt(0));
    EXPECT_EQ(first->label, UniStrFromAscii(GetTileDataName(SampleArt::kBackpack, false)))
        << "a nameless option takes its tile's";

    // Hovering alone must show the option's name; nothing has been clicked yet.
    MoveTo(CentreOf(list->ItemAt(1)));
    Frame();
    EXPECT_EQ(picker->FindDescendantById(PickerId::kObjectHover)->GetText(), u"A bag");
    Look("object-picker", picker);
    const WeakHandle<CElement> handle = picker;
    Click(CentreOf(list->ItemAt(1)));
    Frame();
    // A click on an option answers at once, without an OK. The bag is at index 1, so it goes out
    // as choice 2 with its own graphic and its hue 33.
    EXPECT_EQ(TakeSentPackets(), Packets{BuildMenuChoicePacket(menu.serial, 5, 2, SampleArt::kBag, 33).Data()});
    EXPECT_FALSE(handle);

    picker = OpenOnDesktop<CInterfaceObjectPickerGump>(menu);
    Frame();
    Press(picker, ElementId::kCancel);
    EXPECT_EQ(TakeSentPackets(), Packets{BuildMenuChoicePacket(menu.serial, 5, 0, 0, 0).Data()});

    picker = OpenOnDesktop<CInterfaceObjectPickerGump>(menu);
    Frame();
    const WeakHandle<CElement> rightClicked = picker;
    // Aims 4 pixels in from the lower left corner, at the window's edge and away from the options.
    Click(picker->ScreenPosition() + Point{4, picker->height - 4}, MouseButton::Right);
    Frame();
    EXPECT_EQ(TakeSentPackets(), Packets{BuildMenuChoicePacket(menu.serial, 5, 0, 0, 0).Data()});
    EXPECT_FALSE(rightClicked);
}

TEST_F(ItemQuestions, TheRadarShowsTheMapAroundThePlayerInsideItsSquare)
{
    auto* radar = OpenOnDesktop<CInterfaceRadarGump>();
    Frame();
    // The cast gives null both when the id is missing and when it belongs to another kind of
    // element, so one assertion covers both.
    auto* map = dynamic_cast<CRadarElement*>(radar->FindDescendantById(70010));
    ASSERT_NE(map, nullptr);
    const Point middle{map->width / 2, map->height / 2};
    // Reads the pixel just above the middle, which must not be blank if the cross is drawn there.
    EXPECT_NE(map->Buffer().At(middle + Point{0, -1}), 0) << "the player's cross";
    EXPECT_TRUE(map->HitTest(middle.x, middle.y, false));
    // One pixel past the right edge of the visible square is no longer the map's, so clicks there
    // are left to what lies around it.
    EXPECT_FALSE(map->HitTest(map->visibleSquare.right + 1, middle.y, false));
    Look("radar", radar);
}

TEST_F(ItemQuestions, TheMenuBarStaysAtTheTopAndARightClickLaysItOutAgain)
{
    CInterfaceMenuBar* bar = OpenMenuBar();
    // Pushes the bar out of place on purpose; the next frame has to bring it back to 0.
    bar->x = 50;
    Frame();
    EXPECT_EQ(bar->x, 0);
    EXPECT_EQ(OpenMenuBar(), bar);
    // Kept for comparing addresses only, since the right click rebuilds the children and this one
    // must not be used afterwards.
    CElement* first = bar->FirstChild();
    Click(bar->ScreenPosition() + Point{3, 3}, MouseButton::Right);
    Frame();
    // Unlike on the pickers, the right click must not close the bar.
    EXPECT_FALSE(bar->IsClosed());
    EXPECT_NE(bar->FirstChild(), first) << "built afresh";
    EXPECT_NE(bar->FindDescendantById(10064), nullptr);
    // Closes the other windows; the bar counts as persistent and has to survive this and the frame
    // after it.
    CloseGumpsKeepPersistent();
    Frame();
    EXPECT_FALSE(bar->IsClosed());
}
