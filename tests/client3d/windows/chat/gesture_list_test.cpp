/*
 * Tests how the gesture list is filled and what a pick from it sends. One test fills the list
 * directly, the other through the filler registered under the list's id. Picking is played by
 * setting the value and calling the registered value callback, without the mouse.
 */
#include "client3d/windows/chat/gesture_list.h"

#include <gtest/gtest.h>

#include "client3d/ui/lists.h"
#include "client3d/ui/text_elements.h"
#include "data/cliloc.h"
#include "support/sent_packets.h"
#include "support3d/interface_fixture.h"

namespace {

struct GestureListTest : testing::Test, InterfaceFixture {
    GestureListTest()
    {
        // Puts in two names itself, so both gestures have a row whatever the loaded texts hold.
        MegaCliloc::Get().Add(3011000, "Bow");
        MegaCliloc::Get().Add(3011028, "Cheer");
        TakeSentPackets();
    }
};

TEST_F(GestureListTest, TheListShowsTheNamedGesturesInTableOrderAndAPickAsksForOne)
{
    auto* list = OpenOnDesktop<CVList>(kGestureListId, 0, 0, 140, 200, 0, u"", u"", nullptr, nullptr);
    std::unique_ptr<CElement> owner(list);
    FillGestureList(list);
    std::vector<CUnicodeString> shown;
    for (const CElement* line : list->Items()) {
        shown.push_back(line->GetText());
        const auto& text = static_cast<const CTextArea&>(*line);
        EXPECT_EQ(text.outlineColour, 0x4210 | 0x8000);
        EXPECT_NE(text.textFlags & 2U, 0U);
    }
    // Only the rows whose numbers have a text in this language; the sample's texts may name more.
    ASSERT_GE(shown.size(), 2U);
    // Compares positions only, since other named gestures may stand between or around these two.
    EXPECT_LT(std::ranges::find(shown, u"Bow"), std::ranges::find(shown, u"Cheer"));

    const auto cheer = std::ranges::find(shown, u"Cheer") - shown.begin();
    list->value = static_cast<int>(cheer);
    const UiCallback picked = Interface().registry.FindCallback(kGestureListId, CallbackKind::kValue);
    ASSERT_NE(picked, nullptr);
    picked(list);
    const auto sent = TakeSentPackets();
    ASSERT_EQ(sent.size(), 1U);
    // The length 0x0009 counts all nine bytes, and the last four hold the gesture's number, 124.
    EXPECT_EQ(sent[0], (Bytes{0xBF, 0x00, 0x09, 0x00, 0x0E, 0x00, 0x00, 0x00, 124}));
}

TEST_F(GestureListTest, AListMadeFromADefinitionStartsOnTheFirstGestureAndPlaysNothing)
{
    auto* list = OpenOnDesktop<CVList>(kGestureListId, 0, 0, 140, 200, 0, u"", u"", nullptr, nullptr);
    std::unique_ptr<CElement> owner(list);
    // Starts from -1, so the 0 expected below can only have been set by the filler.
    list->value = -1;
    Interface().registry.listFillers.at(kGestureListId)(list, 0);
    ASSERT_FALSE(list->Items().empty());
    EXPECT_EQ(list->value, 0);
    EXPECT_EQ(list->ItemAt(0)->GetText(), u"Bow");
    EXPECT_TRUE(TakeSentPackets().empty());
}

} // namespace
