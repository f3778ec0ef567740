/*
 * Feeds server window packets and layout strings to the client and checks the windows that appear,
 * how they may be closed, and the exact bytes of the answers. An answer starts with B1 and its
 * length, then the two numbers that identify the window, the button, the switches that are on and
 * the texts. Several tests push sizes and counts past their limits, where a window has to stay
 * bounded or not open at all. The last group covers the text view on its own: selecting, editing,
 * scrolling and picking a target by a click.
 */
#include <zlib.h>

#include "client2d/ui/window_gump.h"
#include "client2d/windows/server/generic_gump.h"
#include "client_support/window_test.h"
#include "net/gump_layout.h"
#include "session/handlers/handlers.h"
#include "support/sent_packets.h"
#include "test_server/scene/questionnaire.h"
#include "world/objects/environment.h"
#include "world/objects/target_mode.h"

namespace {

constexpr Point kAt{60, 50};

struct ServerGumps : WindowTest {
    ServerGumps() { RegisterServerGumpHandlers(PacketDispatcher::Get()); }

    // Skips the packet and opens the window with the identifying numbers 1 and 2, which come back
    // in the answers.
    static CGenericGump& Open(std::string layout, std::vector<CUnicodeString> lines = {})
    {
        return OpenGump<CGenericGump>(ServerGump{1, 2, {}, std::move(layout), std::move(lines)});
    }

    GumpServerGumpUi serverGumps;
};

struct HtmlEditor : WindowTest {
    // The modifiers are shared input state that outlasts the key press, so shift is cleared again
    // or later keys would extend the selection.
    void WithShift(GumpKey key)
    {
        Input::Get().modifiers.shift = true;
        PressKey(key);
        Input::Get().modifiers.shift = false;
    }
};

} // namespace

TEST_F(ServerGumps, AnswerWithWhatThePlayerFilledIn)
{
    // The plain and the compressed packet must lead to the same window and so to the same answer.
    for (const bool compressed : {false, true}) {
        ReceivePacket(BuildQuestionnairePacket(0x40000001, compressed));
        Screenshot("server_gump_page_0");
        Click(kAt + Point{30, 350});
        Click(kAt + Point{130, 180});
        // The field ends up as 0032 0416 0061, three characters that start with the 2 it already
        // held; the typed b no longer fits.
        Type(u"\u0416ab");
        Click(kAt + Point{25, 270});
        Screenshot("server_gump_page_1");
        Click(kAt + Point{100, 350});
        MoveMouse(kAt + Point{30, 270});
        Screenshot("server_gump_page_2");
        Click(kAt + Point{330, 350});

        EXPECT_EQ(FindGump<CGenericGump>(), nullptr);
        // Length 3F is 63 bytes: 15 up to button 7, 12 for two switches (0A and 15), 4 for the
        // count of texts, then 22 and 10 for texts of nine and three characters.
        EXPECT_EQ(
            TakeSentPackets(),
            std::vector<Bytes>{Hex("B1 003F 40000001 00000051 00000007 00000002 0000000A 00000015 00000002"
                                   "0001 0009 0048 0069 0067 0068 0077 0061 0074 0065 0072 0002 0003 0032 0416 0061")});
    }
}

TEST_F(ServerGumps, CloseOnlyInTheWaysThatTheirLayoutAllows)
{
    // The three flags block the right click, the closing on death and the drag, each tried below.
    const WeakHandle stubborn(&Open("{noclose}{nodispose}{nomove}{resizepic 0 0 9200 100 100}"));
    Click({50, 50}, MouseButton::Right);
    Drag({50, 50}, {80, 80});
    CloseGumpsOnDeath();
    ASSERT_TRUE(stubborn);
    EXPECT_EQ(stubborn->Position(), Point());
    // The server's own order overrides the flags, and no answer is sent for it.
    ReceivePacket(BeginExtendedPacket(ExtendedCommand::CloseServerGumps).U32(2).U32(9));
    EXPECT_FALSE(stubborn);
    EXPECT_TRUE(TakeSentPackets().empty());

    Open("{resizepic 0 0 9200 100 100}");
    Drag({50, 50}, {80, 90});
    Click({80, 90}, MouseButton::Right);
    // Closing by right click answers with button 0, no switches and no texts.
    EXPECT_EQ(TakeSentPackets(), std::vector<Bytes>{Hex("B1 0017 00000001 00000002 00000000 00000000 00000000")});
    // A new window with the same numbers opens where the last one was dragged to, by (30, 40).
    EXPECT_EQ(Open("").Position(), (Point{30, 40}));
}

TEST_F(ServerGumps, VirtueAnswersADoubleClickAndStays)
{
    SessionState::Get().playerSerial = 5;
    const WeakHandle gump(&Open("{gumppic 0 0 108 class=virtuegumpitem}{gumppic 200 0 108 class=VirtueGumpItem}"));
    // A single click sends nothing. The two pictures also spell their class in different case.
    Click({220, 20});
    DoubleClick({20, 20});
    // The answer carries the player's serial 5 instead of the window's, and 6C is the picture's
    // art, 108.
    EXPECT_EQ(TakeSentPackets(), std::vector<Bytes>{Hex("B1 000F 00000005 000001CD 0000006C")});
    EXPECT_TRUE(gump);
}

TEST_F(ServerGumps, AFrameThatReachesOverTheEdgeIsCutAndNotMoved)
{
    const Surface whole = Open("{resizepic 0 0 9200 60 60}").Picture();
    const Surface cut = Open("{resizepic -20 -20 9200 60 60}").Picture();
    // The frame begins 20 pixels outside, so pixel (0, 0) of the cut window shows (20, 20) of the
    // whole one, and 60 - 20 = 40 pixels of the diagonal are left to compare.
    for (int i = 0; i < 40; ++i)
        ASSERT_EQ(cut.Get({i, i}), whole.Get({i + 20, i + 20})) << i;
}

TEST_F(ServerGumps, SurviveWildNumbers)
{
    // Negative sizes, indexes past the end and values at the limit of 32 bits, where adding a
    // position to a size would overflow.
    std::string layout = "{resizepic -9 -9 9200 2147483647 2147483647}{resizepic 0 0 2147483647 9 9}{text 0 0 -5 -1}"
                         "{gumppic -3 -3 108 hue=99999}{tilepic 2147483647 0 -7,-7}{gumppictiled 0 0 99 99 77777}"
                         "{croppedtext 0 0 1 20 3000 0}{textentrylimited 0 0 -4 -4 0 0 0 -1}{checkertrans -5 -5 9 9}"
                         "{buttontileart 0 0 108 108 0 0 0 99999999 70000 2147483647 0}{htmlgump 0 0 3 3 0 1 1}";
    for (int group = 1; group < 30'000; ++group)
        layout += Format("{group %d}", group);
    const CGenericGump& gump = Open(layout, {u"some text"});
    Type(u"x");
    RunFrames();
    EXPECT_LE(gump.Width(), CGenericGump::kMaxSide);

    layout.clear();
    // Each copy would show the same line of 60,000 characters, so without a cap a short text would
    // cost billions of characters.
    for (int copy = 0; copy < 50'000; ++copy)
        layout += "{text 0 0 0 0}{htmlgump 0 0 0 0 0 0 0}";
    EXPECT_LT(Open(layout, {CUnicodeString(60'000, u'x')}).Children().size(), 100u);

    // A layout that claims 4 GB, and one that is not zlib data.
    const std::size_t before = GumpManager::Get().Windows().size();
    // The 6 counts the four bytes of the inflated length and the two packed bytes after it.
    ReceivePacket(BeginPacket(PacketId::CompressedGump).Zeros(16).U32(6).U32(0xFFFFFFFF).U16(0x1234).Zeros(8));
    EXPECT_EQ(GumpManager::Get().Windows().size(), before);
}

TEST_F(ServerGumps, ANewWindowPastTheLimitClosesTheOldestAsTheServerWouldHearOfIt)
{
    const std::string layout = "{resizepic 0 0 9200 100 100}";
    const auto send = [&](Serial serial) {
        ReceivePacket(
            BeginPacket(PacketId::Gump).U32(serial).U32(9).U32(0).U32(0).U16(layout.size()).Text(layout).U16(0));
    };
    const std::size_t limit = GumpServerGumpUi::kMaxOpen;
    // Two windows more than may be open, so serials 1 and 2 are closed, in that order, each with
    // the answer of a right click.
    for (Serial serial = 1; serial <= limit + 2; ++serial)
        send(serial);
    std::size_t open = 0;
    ForEachGump<CGenericGump>([&](CGenericGump&) { ++open; });
    EXPECT_EQ(open, limit);
    EXPECT_EQ(TakeSentPackets(), (std::vector<Bytes>{Hex("B1 0017 00000001 00000009 00000000 00000000 00000000"),
                                                     Hex("B1 0017 00000002 00000009 00000000 00000000 00000000")}));
}

TEST_F(ServerGumps, OneLayoutCostsNoMoreThanItsBound)
{
    std::string layout;
    for (std::size_t copy = 0; copy < kMaxLayoutCommands + 100; ++copy)
        layout += "{nomove}";
    EXPECT_EQ(ReadGumpLayout(layout).size(), kMaxLayoutCommands);

    // Far more inflated than a real window, from a small packet.
    layout.assign(300 << 10, ' ');
    // A valid command at the end: a window stays away because of the 307,200 spaces before it, not
    // because the layout is empty.
    layout += "{resizepic 0 0 9200 100 100}";
    uLongf size = compressBound(layout.size());
    Bytes packed(size);
    compress(packed.data(), &size, reinterpret_cast<const Bytef*>(layout.data()), layout.size());
    // compress replaces the capacity in size with the length it has used, so the spare bytes are
    // cut off before sending.
    packed.resize(size);
    const std::size_t before = GumpManager::Get().Windows().size();
    ReceivePacket(BeginPacket(PacketId::CompressedGump)
                      .U32(1)
                      .U32(2)
                      .U32(0)
                      .U32(0)
                      .U32(packed.size() + 4)
                      .U32(layout.size())
                      .Append(packed)
                      .U32(0)
                      .U32(0));
    EXPECT_EQ(GumpManager::Get().Windows().size(), before);
}

TEST_F(ServerGumps, RichTextScrollsByWheelAndAnchorAndSendsNoStaffCommand)
{
    CUnicodeString text = u"<a href=\"#end\">down</a><br><a int href=\"=kill\">trap</a>";
    for (int line = 0; line < 20; ++line)
        text += line == 10 ? u"<br><a name=\"end\">here</a>" : u"<br>line";
    const CHtmlView& view = *ShownChildren<CHtmlView>(Open("{htmlgump 0 0 200 100 0 0 1}", {text})).at(0);

    // The second line's link begins with an equals sign, and a click on it must send nothing.
    Click({8, 27});
    EXPECT_TRUE(TakeSentPackets().empty());
    Click({8, 9});
    EXPECT_EQ(view.ScrollPosition(), 12 * kHtmlLineHeight);
    Wheel({150, 50}, 3); // Beside the letters.
    // Three notches up move the text by 30 pixels.
    EXPECT_EQ(view.ScrollPosition(), 12 * kHtmlLineHeight - 30);
    Wheel({195, 50}, -99);
    // Wheeling far down stops where the last line meets the lower edge of the 100 pixel high view.
    EXPECT_EQ(view.ScrollPosition(), 22 * kHtmlLineHeight - 100);
}

TEST_F(HtmlEditor, ADragSelectsAndLeavesTheWindowWhereItIs)
{
    CWindowGump& window = OpenGump<CWindowGump>(Point{}, Size{200, 60});
    CHtmlView& view = window.Add<CHtmlView>({}, window.GetSize(), HtmlFlag::PlainText | HtmlFlag::NoBackground);
    view.SetText(u"old\nkept");
    // Makes the text count as typed by the player; a placeholder such as the hint in the next test
    // disappears when typing starts.
    view.placeholder = false;
    Drag({0, 9}, {100, 9});
    Type(u"new");
    EXPECT_EQ(view.GetText(), u"new\nkept");
    EXPECT_EQ(window.Position(), Point());
}

TEST_F(HtmlEditor, TypesSelectsCutsAndPastes)
{
    CHtmlView& view = OpenGump<CHtmlView>(Point{}, Size{200, 60}, HtmlFlag::PlainText);
    view.SetText(u"a hint");
    Click({50, 30});
    Type(u"one two\rx\b");
    PressKey(kGumpKeyUp);
    for (int i = 0; i < 4; ++i)
        WithShift(kGumpKeyRight);
    WithShift(kGumpKeyDelete);
    // End goes to the end of the whole text, past the line break, which is why the pasted words
    // land on the second line.
    PressKey(kGumpKeyEnd);
    WithShift(kGumpKeyInsert);
    EXPECT_EQ(view.GetText(), u"two\none ");

    // Five lines no longer fit into 60 pixels, so the view scrolls after the caret.
    Type(u"\r\r\r");
    EXPECT_GT(view.ScrollPosition(), 0);
}

TEST_F(HtmlEditor, AClickAimsAPendingTargetAtThePagedPlayerWhenThereIsOne)
{
    constexpr Serial kPaged = 7;
    EnterAt({100, 100, 0});
    AddMobile(kPaged, {101, 100, 0});
    OpenGump<CHtmlView>(Point{}, Size{200, 60}, HtmlFlag::ReadOnly).SetText(u"a page");
    // A mobile in the world, no paged player, and a serial that nobody has: only the first gives a
    // target.
    for (const Serial paged : {kPaged, Serial{0}, Serial{99}}) {
        Environment::Get().highlights.pagedPlayer = paged;
        std::vector<Serial> picked;
        EnterTargetMode([&picked](CDrawable& object) { picked.push_back(AsItem(&object)->GetSerial()); });
        Click({50, 30});
        EXPECT_EQ(picked, paged == kPaged ? std::vector{kPaged} : std::vector<Serial>{}) << paged;
        // Unless something was picked the mode is still pending, and its callback refers to a
        // vector that ends with this round.
        LeaveTargetMode();
    }
}
