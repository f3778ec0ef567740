/*
 * Tests the windows that a server describes by a layout text: how commands become pages and
 * elements, how the player's clicks become reply packets, and where windows open and when they
 * close. Open hands a layout and its strings to the same entry point for each test and returns the
 * window in front. Clicks, drags and typing then go through the fixture's input, and ReadReply
 * takes the sent bytes apart again. Taking the sent packets also empties them, so each check sees
 * what was sent since the last one.
 */
#include <gtest/gtest.h>

#include "base/byte_reader.h"
#include "client3d/ui/text_elements.h"
#include "client3d/windows/server/server_gumps.h"
#include "data/cliloc.h"
#include "data/language.h"
#include "net/session_state.h"
#include "pixels/art.h"
#include "support3d/interface_fixture.h"

namespace {

constexpr Serial kOwner = 0x4000'0077;
constexpr std::uint32_t kKind = 912;

struct Reply {
    Serial serial = 0;
    std::uint32_t gumpId = 0;
    std::uint32_t button = 0;
    std::vector<std::uint32_t> switches;
    std::vector<std::pair<int, std::u16string>> entries;
};

// Reads the full reply: command byte, two bytes of length, serial, gump id and button, then a
// count with the switches, and a count with the entries. An entry is its id, its length in
// characters and its text, with the high byte first.
Reply ReadReply(const Bytes& sent)
{
    ByteReader packet(sent, std::endian::big);
    EXPECT_EQ(packet.U8(), 0xB1);
    packet.U16();
    // Values in braces are evaluated from left to right, so the three reads follow the order of
    // the packet.
    Reply reply{.serial = packet.U32(), .gumpId = packet.U32(), .button = packet.U32()};
    // Ok() ends the loop if the count promises more than the packet holds.
    for (std::uint32_t n = packet.U32(); n > 0 && packet.Ok(); --n)
        reply.switches.push_back(packet.U32());
    for (std::uint32_t n = packet.U32(); n > 0 && packet.Ok(); --n) {
        // Read in a statement of its own: the order in which the arguments of one call are
        // evaluated is not fixed, and the id has to be read before the length and the text.
        const int id = packet.U16();
        reply.entries.emplace_back(id, packet.FixedWideText(packet.U16(), std::endian::big));
    }
    // A byte left over would mean that the packet has another form than the one read here.
    EXPECT_TRUE(packet.Ok() && packet.AtEnd());
    return reply;
}

struct GenericGumps : InterfaceFixture, testing::Test {
    KretdServerGumps gumps;

    GenericGumps() { InitLocalization("enu"); }

    // The cast is not checked, so the result is good only if the window has opened and lies in
    // front. Serial and kind can be changed by tests that need another sender or another kind.
    CInterfaceGenericGump* Open(std::string layout, std::vector<CUnicodeString> lines = {}, Serial serial = kOwner,
                                std::uint32_t kind = kKind)
    {
        gumps.OpenServerGump(
            {.serial = serial, .gumpId = kind, .at = {30, 40}, .layout = std::move(layout), .lines = std::move(lines)});
        Frame();
        return static_cast<CInterfaceGenericGump*>(Interface().topFront);
    }

    static std::vector<const CElement*> ChildrenWithId(const CElement* parent, int id)
    {
        std::vector<const CElement*> found;
        // The first child lies in front and the last at the back, so walking backwards gives the
        // elements in the order of the layout.
        for (const CElement* child = parent->LastChild(); child != nullptr; child = child->PreviousSibling())
            if (child->id == id)
                found.push_back(child);
        return found;
    }

    void ClickOn(const CElement* element)
    {
        Click(element->ScreenPosition() + Point{element->width / 2, element->height / 2});
    }
};

} // namespace

TEST_F(GenericGumps, ALayoutWithoutPagesIsOnePageOfAtLeastFourHundredAndABadLineIsNamed)
{
    // The second text asks for string 5 of a list that has one, and has to show kBadStringNumber
    // in its place.
    CInterfaceGenericGump* gump = Open("{text 10 10 0 0}{text 10 40 1 5}{tilepic 200 200 2512}", {u"Fees"});
    ASSERT_TRUE(gump->Is<CInterfaceGenericGump>());
    EXPECT_EQ(gump->width, 400);
    EXPECT_EQ(gump->height, 400);
    EXPECT_EQ(gump->CurrentPage(), 0);
    ASSERT_NE(gump->Page(0), nullptr);
    EXPECT_EQ(gump->Page(1), nullptr);
    const auto texts = ChildrenWithId(gump->Page(0), GenericId::kOther);
    ASSERT_EQ(texts.size(), 3U);
    // The item's picture is as large as its art, and drawn.
    const Size apple = GetArtImage(2512).GetSize();
    ASSERT_GT(apple.width, 0);
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((Size{texts[2]->width, texts[2]->height}), apple);
    EXPECT_NE(texts[2]->Buffer().At({apple.width / 2, apple.height / 2}), 0);
    EXPECT_EQ(texts[0]->GetText(), u"Fees");
    // The text starts at 10 and reaches to the right edge of the page: 400 - 10 = 390.
    EXPECT_EQ(texts[0]->width, 390);
    EXPECT_EQ(texts[1]->GetText(), kBadStringNumber);
    // Hue 1 is the plain one: it has no outline.
    EXPECT_NE(static_cast<const CTextArea*>(texts[0])->outlineColour, 0);
    EXPECT_EQ(static_cast<const CTextArea*>(texts[1])->outlineColour, 0);
}

TEST_F(GenericGumps, PageButtonsShowTheirPageAndPageZeroStaysBeneathEveryOther)
{
    // The width comes from the background on page 0 and the height from the tiled picture on page
    // 3, so hidden pages count towards the window's size too. The buttons lead to pages 2, 1 and
    // 95, the last of which is never made.
    CInterfaceGenericGump* gump = Open("{page 0}{resizepic 0 0 9200 520 300}"
                                       "{page 1}{button 20 20 9220 9221 0 2 0}"
                                       "{page 2}{button 20 20 9220 9221 0 1 0}{button 60 20 9220 9221 0 95 0}"
                                       "{page 3}{gumppictiled 0 0 10 700 2700}");
    EXPECT_EQ(gump->width, 520);
    EXPECT_EQ(gump->height, 700);
    EXPECT_EQ(gump->CurrentPage(), 1);
    EXPECT_TRUE(gump->Page(0)->visible && gump->Page(1)->visible);
    EXPECT_FALSE(gump->Page(2)->visible || gump->Page(3)->visible);
    // Page 1 is in front, which leaves page 0 beneath it although both are visible.
    EXPECT_EQ(gump->FirstChild(), gump->Page(1));

    ClickOn(ChildrenWithId(gump->Page(1), GenericId::kPageButton)[0]);
    EXPECT_EQ(gump->CurrentPage(), 2);
    EXPECT_TRUE(gump->Page(0)->visible && gump->Page(2)->visible);
    EXPECT_FALSE(gump->Page(1)->visible);
    // A page that the layout never made is no place to go.
    ClickOn(ChildrenWithId(gump->Page(2), GenericId::kPageButton)[1]);
    EXPECT_EQ(gump->CurrentPage(), 2);
    // Changing pages stays within the client; neither click has sent anything.
    EXPECT_TRUE(TakeSentPackets().empty());
}

TEST_F(GenericGumps, AReplyButtonSendsTheSwitchesThatAreOnAndTheEntriesPageByPageAndCloses)
{
    const std::u16string longText(300, u'w');
    // The boxes and radio buttons with state 1 are 10 and 21, while 11 and 20 start switched off,
    // so the reply has to name just the first two. Page 0 stands last in the layout, yet its entry
    // is expected first in the reply.
    CInterfaceGenericGump* gump = Open("{page 1}{checkbox 20 20 210 211 1 10}{checkbox 20 50 210 211 0 11}"
                                       "{group 3}{radio 20 80 208 209 0 20}{radio 20 110 208 209 1 21}"
                                       "{textentry 60 20 200 20 0 7 0}"
                                       "{page 0}{textentrylimited 60 200 200 20 0 8 1 4}"
                                       "{button 300 300 9220 9221 1 0 42}",
                                       {CUnicodeString(longText), u"ab"});
    auto* limited = static_cast<CTextArea*>(gump->Page(0)->FindChildById(GenericId::kEntry));
    SetKeyboardFocus(limited);
    // Typing has to follow the "ab" already there. With room for four characters, "cdef" adds only
    // c and d, which gives "abcd".
    limited->MoveCursorToEnd();
    Type(u"cdef");
    // The click destroys the window, so a plain pointer could not be asked afterwards; the handle
    // turns empty instead.
    const WeakHandle<CElement> handle = gump;
    ClickOn(gump->Page(0)->FindChildById(GenericId::kReplyButton));

    const Packets sent = TakeSentPackets();
    ASSERT_EQ(sent.size(), 1U);
    const Reply reply = ReadReply(sent[0]);
    EXPECT_EQ(reply.serial, kOwner);
    EXPECT_EQ(reply.gumpId, kKind);
    EXPECT_EQ(reply.button, 42U);
    EXPECT_EQ(reply.switches, (std::vector<std::uint32_t>{10, 21}));
    ASSERT_EQ(reply.entries.size(), 2U);
    // Page 0 comes first; an entry is cut to what it may hold.
    EXPECT_EQ(reply.entries[0], std::make_pair(8, std::u16string(u"abcd")));
    EXPECT_EQ(reply.entries[1].first, 7);
    EXPECT_EQ(reply.entries[1].second, longText.substr(0, kMaxGumpEntryLength));
    EXPECT_FALSE(handle);
}

TEST_F(GenericGumps, ARightClickAnswersWithButtonZeroUnlessTheWindowMayNotCloseAndSerialZeroIsNeverAnswered)
{
    const WeakHandle<CElement> gump = Open("{resizepic 0 0 9200 300 300}");
    Click({100, 100}, MouseButton::Right);
    Packets sent = TakeSentPackets();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(ReadReply(sent[0]).button, 0U);
    EXPECT_FALSE(gump);

    CInterfaceGenericGump* kept = Open("{noclose}{resizepic 0 0 9200 300 300}");
    Click({100, 100}, MouseButton::Right);
    EXPECT_FALSE(kept->IsClosed());
    CloseElement(kept);

    // With serial 0 the button still closes the window, but no reply goes out.
    CInterfaceGenericGump* silent = Open("{button 20 20 9220 9221 1 0 5}", {}, 0);
    const WeakHandle<CElement> silentHandle = silent;
    ClickOn(silent->Page(0)->FindChildById(GenericId::kReplyButton));
    EXPECT_FALSE(silentHandle);
    // Nothing has been taken since the first right click, so this also covers the window that
    // would not close and its closing by CloseElement.
    EXPECT_TRUE(TakeSentPackets().empty());
}

TEST_F(GenericGumps, WindowsOfOneKindOrOneMasterOpenWhereTheLastWasLeftAndTheServerClosesThemByKind)
{
    CInterfaceGenericGump* first = Open("{resizepic 0 0 9200 300 300}");
    Drag({50, 60}, {150, 90});
    // Noted before the window is closed, since its place cannot be read from it afterwards.
    const Point moved{first->x, first->y};
    EXPECT_NE(moved, (Point{30, 40}));
    CloseElement(first);

    CInterfaceGenericGump* second = Open("{resizepic 0 0 9200 300 300}");
    EXPECT_EQ((Point{second->x, second->y}), moved);
    // It has the same kind as the window before, but its master is remembered separately, so it
    // opens at the place the server asked for.
    CInterfaceGenericGump* mastered = Open("{mastergump 77}{resizepic 0 0 9200 300 300}");
    EXPECT_EQ((Point{mastered->x, mastered->y}), (Point{30, 40}));
    CInterfaceGenericGump* other = Open("{resizepic 0 0 9200 300 300}", {}, kOwner, kKind + 1);

    // The master makes no difference here: both windows of this kind close, the one with the next
    // number stays, and the server gets no reply.
    gumps.CloseGenericGumpsById(kKind);
    EXPECT_TRUE(second->IsClosed() && mastered->IsClosed());
    EXPECT_FALSE(other->IsClosed());
    EXPECT_TRUE(TakeSentPackets().empty());
}

TEST_F(GenericGumps, AVirtueNamesItselfByItsHueWhenHoveredAndAClickSendsTheShortReply)
{
    // The two pictures differ only in the capitals of the class name, and only the first becomes a
    // virtue.
    CInterfaceGenericGump* gump = Open("{gumppic 40 40 108 hue=2403 class=VirtueGumpItem}"
                                       "{gumppic 140 40 108 hue=2403 class=virtuegumpitem}");
    const auto pictures = ChildrenWithId(gump->Page(0), GenericId::kOther);
    ASSERT_EQ(pictures.size(), 2U);
    const auto* virtue = dynamic_cast<const VirtueGumpItem*>(pictures[0]);
    ASSERT_NE(virtue, nullptr);
    EXPECT_EQ(dynamic_cast<const VirtueGumpItem*>(pictures[1]), nullptr);
    EXPECT_EQ(virtue->GetVirtueMessage(), std::optional<MessageId>(1051000 + 16));

    MoveTo(virtue->ScreenPosition() + Point{2, 2});
    ASSERT_NE(virtue->popup.Get(), nullptr);
    EXPECT_EQ(virtue->popup->FirstChild()->GetText(), u"Friend of Fairness");
    ClickOn(virtue);
    const Packets sent = TakeSentPackets();
    ASSERT_EQ(sent.size(), 1U);
    ByteReader packet(sent[0], std::endian::big);
    EXPECT_EQ(packet.U8(), 0xB1);
    // The short reply ends after three numbers: 1 + 2 + 3 * 4 = 15 bytes, without the counts of
    // switches and entries that ReadReply expects.
    EXPECT_EQ(packet.U16(), 15);
    // The player's serial stands where the full reply has the window's, and the last number, 108,
    // is that of the picture clicked.
    EXPECT_EQ(packet.U32(), GetPlayerSerial());
    EXPECT_EQ(packet.U32(), 461U);
    EXPECT_EQ(packet.U32(), 108U);
    MoveTo({600, 460});
    EXPECT_EQ(virtue->popup.Get(), nullptr);
}

TEST_F(GenericGumps, HostileLayoutsAreBoundedClippedAndIgnored)
{
    // The tooltip comes before any element it could belong to, and the see-through area and the
    // text reach far beyond the window.
    std::string layout = "{tooltip 1160001}{checkertrans -50 -50 5000 5000}{text 0 0 99999 0}";
    for (int page = 0; page < 120; ++page)
        layout += "{page " + std::to_string(page) + "}{gumppictiled 0 0 9000 9000 2700}";
    layout += "{page 200}{button 10 10 9220 9221 1 0 3}";
    CInterfaceGenericGump* gump = Open(layout, {u"x"});
    // Counted in 64 bits: at 9000 by 9000, 27 pages would already make 2,187,000,000 pixels, more
    // than a signed 32-bit number holds.
    std::int64_t area = 0;
    for (int page = 0; page < kGenericPageCount; ++page) {
        ASSERT_NE(gump->Page(page), nullptr);
        EXPECT_LE(gump->Page(page)->width, 2048);
        area += std::int64_t{gump->Page(page)->width} * gump->Page(page)->height;
    }
    // Pages share a budget of sixteen million pixels, and the bound adds 400 by 400 for each of 96
    // pages, 31,360,000 together. Four pages of 2048 by 2048 would already take 16,777,216, so the
    // limit on a single side is not enough to keep the sum down.
    EXPECT_LE(area, 16'000'000 + 400 * 400 * 96);
    // A command on a page beyond the last goes to the window itself.
    EXPECT_NE(gump->FindChildById(GenericId::kReplyButton), nullptr);
}
