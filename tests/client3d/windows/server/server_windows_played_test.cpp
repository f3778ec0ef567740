// What the 3D program keeps of windows that a server sends without end or at places beyond any screen.
#include <gtest/gtest.h>

#include <malloc.h>
#include <zlib.h>

#include "client3d/ui/interface_manager.h"
#include "client3d/windows/game/items/container_gump.h"
#include "client3d/windows/server/generic_gump.h"
#include "net/packet_buffer.h"
#include "seam/opened_windows.h"
#include "support3d/played_kretd.h"

namespace {

// Joins the gtest fixture to the played 3D client, so each test body begins after the attempt to
// enter the world.
struct PlayedServerWindows : testing::Test, PlayedKretd {
    // An ASSERT cannot stand in a constructor, because it returns. A failed entry is recorded here
    // and the test body still runs.
    PlayedServerWindows() { EXPECT_TRUE(EnterTheWorldWithoutPaperdoll()); }

    // Walks the sibling links from `topFront` and keeps the elements that are of the class or
    // derive from it. Closed elements can still be linked, so they are left out. The pointers are
    // borrowed from the interface, so take a new list after time has passed.
    template <class Window>
    static std::vector<Window*> Shown()
    {
        std::vector<Window*> found;
        for (CElement* e = Interface().topFront; e != nullptr; e = e->NextSibling())
            if (auto* window = dynamic_cast<Window*>(e); window != nullptr && !e->IsClosed())
                found.push_back(window);
        return found;
    }

    /// The mouse goes over every corner and the middle of the screen, and clicks in the middle.
    void SweepTheMouse()
    {
        // The far corners are the last pixels of a screen of 1280 x 1024. The pass after each move
        // lets the client handle one place before the next is posted.
        for (const Point at : {Point{0, 0}, Point{1279, 0}, Point{0, 1023}, Point{1279, 1023}, Point{640, 512}}) {
            Post(MouseMoveEvent{at});
            Wait(kPassTime);
        }
        Post(MouseButtonEvent{MouseButton::Left, true, {640, 512}});
        Post(MouseButtonEvent{MouseButton::Left, false, {640, 512}});
        Wait(kAnswerTime);
    }
};

Bytes FromHex(std::string_view hex)
{
    Bytes bytes;
    // Takes two digits at a time, so "b000" gives 0xB0 and 0x00. A single digit left at the end is
    // dropped, and `stoi` throws on a pair that starts with no hex digit.
    for (std::size_t n = 0; n + 1 < hex.size(); n += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(n, 2)), nullptr, 16)));
    return bytes;
}

// Builds a window with exactly one line of text. Negative places travel as two's complement, so
// -2^31 is sent as 0x80000000. The layout's length counts bytes, but the line's length counts
// UTF-16 units.
PacketBuffer WindowAt(std::int32_t x, std::int32_t y, std::string_view layout, std::u16string_view line)
{
    ByteWriter packet = BeginPacket(PacketId::Gump).U32(1).U32(1).U32(static_cast<std::uint32_t>(x));
    packet.U32(static_cast<std::uint32_t>(y)).U16(std::ssize(layout)).Append(AsBytes(layout)).U16(1);
    packet.U16(std::ssize(line)).WideUnits(line, std::endian::big);
    return packet;
}

/// The same as one compressed packet, without lines.
PacketBuffer CompressedWindowAt(std::int32_t x, std::int32_t y, std::string_view layout)
{
    // `compressBound` gives the worst case for the buffer. `compress` then writes the true length
    // into `size`, and the buffer is cut to that before it is sent.
    uLongf size = compressBound(layout.size());
    Bytes packed(size);
    compress(packed.data(), &size, reinterpret_cast<const Bytef*>(layout.data()), layout.size());
    packed.resize(size);
    ByteWriter packet = BeginPacket(PacketId::CompressedGump).U32(1).U32(1).U32(static_cast<std::uint32_t>(x));
    // The packed length also counts the four bytes of the unpacked length that follows it, hence
    // the 4.
    packet.U32(static_cast<std::uint32_t>(y)).U32(packed.size() + 4).U32(layout.size()).Append(packed);
    return packet.U32(0).U32(0);
}

double HeapInUse()
{
    // Large blocks are mapped outside the heap and counted in `hblkhd`, so both fields are needed.
    // As doubles, two readings can be subtracted even when the heap has shrunk.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

} // namespace

// Places travel as 32 bits but are kept within -32768 to 32767, for the window as well as for what
// it shows. So x = 0x7FFFFFFF must arrive as 32767, not as the -1 that cutting off the upper bits
// would give.
TEST_F(PlayedServerWindows, PlacesAndSizesBeyondSixteenBitsAreBroughtToTheirNearerEnd)
{
    // As a server sent it: a window at x = -2^31 with a backdrop.
    const Bytes sent = FromHex("b0003500000001000000018000000000000000001e7b20726573697a657069632030203020393230302031"
                               "303020313030207d0000");
    // `BeginPacket` makes its own head, so the first three recorded bytes, the id and the length
    // 0x0035, are skipped.
    ByteWriter first = BeginPacket(PacketId::Gump);
    first.Append(ByteSpan(sent).subspan(3));
    const struct Case {
        PacketBuffer packet;
        Point window;
        Point farthest; ///< Of what the window shows, the one furthest right.
    } cases[] = {
        {first, {-32768, 0}, {}},
        {WindowAt(0x7FFFFFFF, 0x7FFFFFFF, "{ resizepic 0 0 9200 100 100 }{ text 10 10 0 0 }", u"Far away"),
         {32767, 32767},
         {10, 10}},
        {WindowAt(-0x7FFFFFFF - 1, 0x7FFFFFFF,
                  "{ text 2147483647 -2147483648 0 0 }{ croppedtext 5 5 -2147483648 9 0 0 }", u"Beyond"),
         {-32768, 32767},
         {32767, -32768}},
        {WindowAt(0x7FFFFFFF, -0x7FFFFFFF - 1,
                  "{ text 5 5 0 0 }{ tooltip 1061114 2147483647 2147483647 2147483647 9 3004 }", u"Tipped"),
         {32767, -32768},
         {32767, 32767}},
        {CompressedWindowAt(-0x7FFFFFFF - 1, 0x7FFFFFFF, "{ tilepic -2147483648 2147483647 3000 }{ text 9 9 0 0 }"),
         {-32768, 32767},
         {9, 9}},
    };
    for (const Case& c : cases) {
        server.NewestScene()->Send(c.packet);
        // An ASSERT, because `front` on an empty list is undefined.
        ASSERT_TRUE(WaitUntil([] { return !Shown<CInterfaceGenericGump>().empty(); }));
        CInterfaceGenericGump* gump = Shown<CInterfaceGenericGump>().front();
        EXPECT_EQ((Point{gump->x, gump->y}), c.window);
        SweepTheMouse();
        // A default point marks a case that says nothing about the contents, like the first, which
        // has only a backdrop.
        if (c.farthest != Point{}) {
            const CElement* farthest = nullptr;
            // The strict comparison keeps the earliest of equals. In the third case the text at
            // 32767 wins over the cropped text at 5.
            for (const CElement* child : gump->Page(0)->Children())
                if (farthest == nullptr || child->x > farthest->x)
                    farthest = child;
            ASSERT_NE(farthest, nullptr);
            EXPECT_EQ((Point{farthest->x, farthest->y}), c.farthest);
        }
        // `Shown` passes over closed windows, so the next round waits for its own window and not
        // for this one.
        CloseElement(gump);
        Wait(kPassTime);
    }
}

TEST_F(PlayedServerWindows, AFloodOfWindowsAndContainersKeepsTheNewestFiftyAndTheOldestAnswerAsClosed)
{
    server.keepsReceived = true;
    keepsRecords = false;
    // Throws away earlier replies, so that the count below holds only those to the flood.
    TakeReceived(PacketId::GumpReply);
    const double before = HeapInUse();
    const std::size_t containersBefore = Shown<CInterfaceContainerGump>().size();
    Say(u".flood 1000");
    // The count can reach the limit while the flood is still coming in. The wait after it lets the
    // rest arrive and the last replies reach the server.
    ASSERT_TRUE(WaitUntil([] { return Shown<CInterfaceGenericGump>().size() == kMaxServerWindows; }));
    Wait(kAnswerTime);
    const double after = HeapInUse();

    EXPECT_EQ(Shown<CInterfaceGenericGump>().size(), kMaxServerWindows);
    EXPECT_LE(Shown<CInterfaceContainerGump>().size(), kMaxServerWindows + containersBefore);
    const std::vector<Bytes> replies = TakeReceived(PacketId::GumpReply);
    EXPECT_EQ(replies.size(), 1000 - kMaxServerWindows) << "each window pushed out answers with button 0";
    // The button number fills bytes 11 to 14, after the id (1), the length (2), the serial (4) and
    // the gump id (4).
    for (const Bytes& reply : replies)
        ASSERT_TRUE(reply.size() >= 15 && reply[11] == 0 && reply[12] == 0 && reply[13] == 0 && reply[14] == 0);
#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__)
    // Unbounded, these windows held over 2 GB; the fifty of each that stay, the bags and the frames need far less.
    constexpr double kMostGrowth = 100e6;
    EXPECT_LT(after - before, kMostGrowth);
#endif
    (void)before;
    (void)after;

    // The server closes them all and sends one more in the same read: the closed ones make room, and none answers.
    const std::uint32_t flooded = Shown<CInterfaceGenericGump>().front()->gumpId;
    // One id is enough, as the windows of the flood share it.
    server.NewestScene()->Send(BeginExtendedPacket(ExtendedCommand::CloseServerGumps).U32(flooded).U32(0));
    server.NewestScene()->Send(WindowAt(0, 0, "{ resizepic 0 0 9200 100 100 }", u""));
    ASSERT_TRUE(WaitUntil([] { return Shown<CInterfaceGenericGump>().size() == 1; }));
    // A stray reply needs time to reach the server, or its absence would prove nothing.
    Wait(kAnswerTime);
    EXPECT_TRUE(TakeReceived(PacketId::GumpReply).empty());

    Post(CloseEvent{});
    EXPECT_TRUE(WaitUntil([this] { return !IsRunning(); }, 5000)) << "the player leaves";
}
