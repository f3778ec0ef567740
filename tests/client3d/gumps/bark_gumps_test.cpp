/*
 * Checks how the gump that shows speech over a character reacts to the mouse, and that its text is
 * outlined. The fixture places a speaker in the world and a gump for it on the screen; the tests
 * then call the mouse handlers directly and look at the packets sent, the target picked or the
 * front gump.
 */
#include <gtest/gtest.h>

#include "client3d/gumps/bark_gumps.h"
#include "client3d/ui/interface_manager.h"
#include "support/sent_packets.h"
#include "support3d/interface_fixture.h"
#include "world/objects/mobile.h"
#include "world/objects/target_mode.h"

namespace {

constexpr Serial kTownsman = 0x00000042;

struct BarkMouse : InterfaceFixture, testing::Test {
    CMobile* townsman = nullptr;
    CInterfaceBarkGump* bark = nullptr;

    BarkMouse()
    {
        EnterAt({1000, 1000, 0});
        townsman = &AddMobile(kTownsman, {1001, 1000, 0});
        bark = new CInterfaceBarkGump({.text = u"Good day.", .wide = true, .hue = 0x3B2}, townsman);
        bark->SetContainer(nullptr);
        // Throws away what entering the world sent, so that each test sees only its own packets.
        TakeSentPackets();
    }
};

} // namespace

TEST_F(BarkMouse, ADoubleClickUsesTheSpeakerAndUnderTheTargetCursorAClickPicksIt)
{
    bark->OnLeftDoubleClick(2, 2);
    // Packet 06 followed by the speaker's serial in four bytes, 0x42.
    EXPECT_EQ(TakeSentPackets(), (Packets{Hex("06 00000042")}));

    CDrawable* picked = nullptr;
    // The handler ends target mode itself, after noting the object it was given: the speaker, not
    // the gump.
    EnterTargetMode([&picked](CDrawable& target) {
        picked = &target;
        LeaveTargetMode();
    });
    // While the cursor is up a double click uses nothing; the click answers the target.
    bark->OnLeftDoubleClick(2, 2);
    bark->OnLeftClick(2, 2);
    EXPECT_EQ(picked, townsman);
    EXPECT_TRUE(TakeSentPackets().empty());
}

TEST_F(BarkMouse, ItComesToTheFrontUnderTheMouseAndIsNeverDragged)
{
    auto* other = new CInterfaceBarkGump({.text = u"Hello.", .wide = true, .hue = 0x3B2}, nullptr);
    other->SetContainer(nullptr);
    ASSERT_EQ(Interface().topFront, other);
    bark->OnMouseEnter();
    EXPECT_EQ(Interface().topFront, bark);
    EXPECT_FALSE(bark->AcceptsEvent(ElementEvent::kLeftDrag));
    EXPECT_TRUE(bark->AcceptsEvent(ElementEvent::kLeftDoubleClick));
}

TEST_F(BarkMouse, ItsLettersAreOutlinedInBlack)
{
    // The text element has no letters to count until a frame has been drawn.
    Frame();
    const CElement* letters = bark->textElement.Get();
    ASSERT_NE(letters, nullptr);
    int outline = 0;
    int text = 0;
    for (int y = 0; y < letters->height; ++y)
        for (int x = 0; x < letters->width; ++x) {
            const Pixel p = letters->Buffer().At({x, y});
            // Opaque black is outline, zero is empty, and anything else belongs to a letter. The
            // outline is only compared with half the letter pixels, as the exact counts depend on
            // the font.
            outline += p == 0x8000 ? 1 : 0;
            text += p != 0 && p != 0x8000 ? 1 : 0;
        }
    EXPECT_GT(text, 0);
    EXPECT_GT(outline, text / 2);
}
