/*
 * Puts each question window on the screen, answers it by keyboard and mouse, and compares the
 * reply with a packet built from the expected values; the radar's change of layout is checked in
 * the same way, without packets. The fixture enters the world and empties the packet queue first,
 * and each later TakeSentPackets empties it again, so every comparison covers one answer only.
 */
#include <gtest/gtest.h>

#include "client3d/gumps/items/picker_gumps.h"
#include "client3d/gumps/items/radar_gump.h"
#include "client3d/ui/colour_elements.h"
#include "client3d/ui/text_elements.h"
#include "net/requests/text_requests.h"
#include "net/requests/window_requests.h"
#include "sample_data/catalog.h"
#include "support/sent_packets.h"
#include "support3d/interface_fixture.h"

namespace {

Point CentreOf(const CElement* element)
{
    return element->ScreenPosition() + Point{element->width / 2, element->height / 2};
}

} // namespace

struct ItemQuestions : InterfaceFixture, testing::Test {
    ItemQuestions()
    {
        EnterAt(SamplePlace::kStart);
        TakeSentPackets();
    }

    // Ends with a Frame, so that a window closed by the click has been dealt with before the
    // caller looks for it.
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
    auto* picker = new CInterfaceHuePicker({.serial = kAsker, .pickerId = 7, .initialHue = 0});
    Frame();
    ASSERT_NE(picker->colourPicker.Get(), nullptr);
    auto* colours = static_cast<CColorPicker*>(picker->colourPicker.Get());
    const int chosen = colours->Palette().at(3);
    colours->SetValue(chosen);
    Press(picker, ElementId::kOk);
    // The reply holds the palette value plus one: a chosen value of 5 would be sent as hue 6.
    EXPECT_EQ(TakeSentPackets(), Packets{BuildHuePickerReply(kAsker, 7, static_cast<HueId>(chosen + 1)).Data()});
    EXPECT_EQ(FindHuePicker(kAsker), nullptr);

    // The same asker gets a new pickerId, so the second reply cannot be mistaken for a repeat of
    // the first.
    picker = new CInterfaceHuePicker({.serial = kAsker, .pickerId = 8, .initialHue = 0});
    Frame();
    Press(picker, ElementId::kCancel);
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
    // Style 1 sends the text as a number, so "0042" leaves as "42". A cancel drops what was typed:
    // "Brynn" becomes an empty text with accepted false.
    const Case cases[] = {
        {0, u"Brynn", false, true, "Brynn"},
        {1, u"0042", false, true, "42"},
        {0, u"Brynn", true, false, ""},
    };
    for (const Case& each : cases) {
        CServerTextEntryBox* box = OpenServerTextEntry(
            {.serial = 9, .queryId = 3, .title = "", .mayCancel = true, .style = each.style, .limit = 20});
        Frame();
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
    Click(CentreOf(box), MouseButton::Right);
    Frame();
    EXPECT_FALSE(box->IsClosed());
    // A refused right click must not send a cancel reply either.
    EXPECT_TRUE(TakeSentPackets().empty());
}

TEST_F(ItemQuestions, DoubleClickingTheRadarTwiceReturnsItToTheSmallLayout)
{
    auto* radar = new CInterfaceRadarGump();
    Frame();
    // Read after a Frame, when the small layout has its size; the last width check compares
    // against it.
    const int smallWidth = radar->width;
    radar->OnLeftDoubleClick(1, 1);
    EXPECT_FALSE(radar->IsSmall());
    EXPECT_GT(radar->width, smallWidth);
    EXPECT_NE(radar->FindChildById(ElementId::kResizeGrip), nullptr);
    radar->OnLeftDoubleClick(1, 1);
    EXPECT_TRUE(radar->IsSmall());
    EXPECT_EQ(radar->width, smallWidth);
    // Both changes of layout happen in the same gump, which can still be found afterwards.
    EXPECT_EQ(FindRadarGump(), radar);
}
