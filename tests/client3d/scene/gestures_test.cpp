// Gestures by name: the table, the names from the localized texts and the request that is sent.
#include "client3d/scene/gestures.h"

#include <gtest/gtest.h>

#include "data/cliloc.h"
#include "net/net_module.h"
#include "support/sent_packets.h"

namespace {

// Loads four texts only, so the other rows of the gesture table have no name here. Emptying the
// packet queue keeps earlier traffic out of the comparisons.
struct GesturesTest : testing::Test {
    GesturesTest()
    {
        texts.Add(3011000, "Bow");
        texts.Add(3011001, "Salute");
        texts.Add(3011028, "Cheer");
        texts.Add(3011032, "Ça va");
        TakeSentPackets();
    }

    MegaCliloc texts;
    NetModule net;
};

} // namespace

TEST_F(GesturesTest, NamesAreFoundInAnyCaseOfAToZAndTheGestureIsRequested)
{
    EXPECT_EQ(GetGestureName(6), u"Bow");
    EXPECT_EQ(GetGestureName(122), u"") << "the row without a name";
    EXPECT_EQ(GetGestureName(999), u"");
    EXPECT_EQ(FindGestureByName(u"sALUTE"), 21);
    EXPECT_EQ(FindGestureByName(u"ça VA"), -1) << "letters outside A to Z must match exactly";
    EXPECT_EQ(FindGestureByName(u"Ça VA"), 128);
    EXPECT_EQ(FindGestureByName(u""), -1) << "rows without a text are never found";

    // An unknown name returns false and sends nothing.
    EXPECT_FALSE(PlayGestureByName(u"Dance"));
    EXPECT_TRUE(TakeSentPackets().empty());
    EXPECT_TRUE(PlayGestureByName(u"cheer"));
    // The last four bytes are the gesture's number: 0x7C is 124, the row that "Cheer" names.
    EXPECT_EQ(TakeSentPackets(), (Packets{Hex("BF 0009 000E 0000007C")}));
}

TEST_F(GesturesTest, TheListShowsTheNamedRowsInTableOrder)
{
    // Rows whose text is not loaded are left out, so the list has four names.
    EXPECT_EQ(GestureListNames(), (std::vector<CUnicodeString>{u"Bow", u"Salute", u"Cheer", u"Ça va"}));
}
