/*
 * Tests the overhead speech gump and the gump that describes an item: what clicks on a bark do,
 * how it comes to the front, how its letters are drawn, and how large and long-lived a description
 * is. The fixture places a townsman one tile from the player and opens a bark that he speaks.
 * Results are read from the packets sent, from the front of the desktop or from the drawn pixels.
 */
#include <gtest/gtest.h>

#include "chat/bark_rules.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/windows/chat/bark_gumps.h"
#include "settings/speech_settings.h"
#include "support/sent_packets.h"
#include "support3d/interface_fixture.h"
#include "world/objects/item.h"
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
        bark =
            OpenOnDesktop<CInterfaceBarkGump>(OverheadText{.text = u"Good day.", .wide = true, .hue = 0x3B2}, townsman);
        bark->SetContainer(nullptr);
        // Drops what the setup itself has sent, so that a test compares only the packets that it
        // causes.
        TakeSentPackets();
    }
};

} // namespace

TEST_F(BarkMouse, ADoubleClickUsesTheSpeakerAndUnderTheTargetCursorAClickPicksIt)
{
    bark->OnLeftDoubleClick(2, 2);
    // The serial 0x42 follows the command byte in four bytes, high byte first. Taking the packets
    // also empties the store, so the last check below sees only later ones.
    EXPECT_EQ(TakeSentPackets(), (Packets{Hex("06 00000042")}));

    CDrawable* picked = nullptr;
    // The handler ends the target mode itself. It holds a reference to the local, which therefore
    // has to outlive the mode.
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
    auto* other = CElement::Adopt(nullptr, std::make_unique<CInterfaceBarkGump>(
                                               OverheadText{.text = u"Hello.", .wide = true, .hue = 0x3B2}, nullptr));
    // The newer bark has to stand in front first, or the check after the mouse enters would prove
    // nothing.
    ASSERT_EQ(Interface().topFront, other);
    bark->OnMouseEnter();
    EXPECT_EQ(Interface().topFront, bark);
    EXPECT_FALSE(bark->AcceptsEvent(ElementEvent::kLeftDrag));
    EXPECT_TRUE(bark->AcceptsEvent(ElementEvent::kLeftDoubleClick));
}

TEST_F(BarkMouse, ItsLettersAreOutlinedInBlack)
{
    Frame();
    const CElement* letters = bark->textElement.Get();
    ASSERT_NE(letters, nullptr);
    int outline = 0;
    int text = 0;
    for (int y = 0; y < letters->height; ++y)
        for (int x = 0; x < letters->width; ++x) {
            // Pixel 0 is undrawn and 0x8000 is black with the top bit set; other values count as
            // the letters' own colour.
            const Pixel p = letters->Buffer().At({x, y});
            outline += p == 0x8000 ? 1 : 0;
            text += p != 0 && p != 0x8000 ? 1 : 0;
        }
    EXPECT_GT(text, 0);
    EXPECT_GT(outline, text / 2);
}

TEST_F(BarkMouse, AnItemsDescriptionShowsItsLineUnderTheNameAndLastsByTheNameAlone)
{
    CItem& sword = AddItem(0x40000010, 0x0F61, {1001, 1001, 0});
    SpeechSettings::Get().barkTimeModifier = 250;
    // The first name has 5 letters, 5 * 200 = 1000 ms, and is raised to 2000. The second has 17
    // with its spaces, 17 * 200 = 3400.
    const std::tuple<std::u16string, std::u16string, Ticks> cases[] = {
        {u"sword", u"by Ann [sharp/uses: 12]", 2000}, // at least two seconds, however long the line
        {u"a fine long sword", u"", 3400},            // 200 ms for each letter of the name; the setting counts not
    };
    for (const auto& [title, line, duration] : cases) {
        auto* info =
            CElement::Adopt(nullptr, std::make_unique<CInterfaceItemPropGump>(
                                         OverheadText{.text = title, .wide = true, .hue = 1153}, line, &sword));
        EXPECT_TRUE(info->Is<CInterfaceItemPropGump>());
        EXPECT_EQ(info->duration, duration) << UniStrToUtf8(title);
        const CElement* name = info->textElement.Get();
        const CElement* below = info->lineElement.Get();
        ASSERT_TRUE(name != nullptr && below != nullptr);
        EXPECT_EQ(below->y, name->y + name->height);
        EXPECT_EQ(info->height, name->height + below->height + 2);
        // Without a line the element still exists, but with no height, so the sums above hold for
        // both cases.
        EXPECT_EQ(below->height > 0, !line.empty());
    }
    SpeechSettings::Get().barkTimeModifier = 100;
}

TEST_F(BarkMouse, AnItemsDescriptionIsAsWideAsItsLongerLineWhichNeverWraps)
{
    CItem& sword = AddItem(0x40000010, 0x0F61, {1001, 1001, 0});
    const std::u16string line(120, u'w');
    auto* info = CElement::Adopt(nullptr, std::make_unique<CInterfaceItemPropGump>(
                                              OverheadText{.text = u"sword", .wide = true, .hue = 1153}, line, &sword));
    Frame();
    const CElement* name = info->textElement.Get();
    const CElement* below = info->lineElement.Get();
    ASSERT_TRUE(name != nullptr && below != nullptr);
    EXPECT_GT(info->width, kBarkWrapWidth);
    // The name is one short word, so its height is that of a single line.
    EXPECT_EQ(below->height, name->height) << "one line";
    int drawn = 0;
    for (int y = 0; y < below->height; ++y)
        for (int x = 0; x < below->width; ++x)
            drawn += below->Buffer().At({x, y}) != 0 ? 1 : 0;
    EXPECT_GT(drawn, 0);
}
