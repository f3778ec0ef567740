// Windows described by the server: plain, compressed, and the request to close them.
#include "net/gump_layout.h"
#include "net/inflate.h"
#include "seam/server_gump_ui.h"
#include "session/handlers/handlers.h"

namespace {

/// Four times what the plain packet can carry, which is more than any real window needs; the size in a packet is only
/// the server's word.
constexpr std::size_t kMaxInflatedSize = 256 << 10;

// Both kinds of gump packet start with these fields; what follows them differs.
ServerGump ReadHeader(PacketReader& packet)
{
    ServerGump gump{.serial = packet.U32(), .gumpId = packet.U32()};
    gump.at.x = ToWindowCoordinate(packet.I32());
    gump.at.y = ToWindowCoordinate(packet.I32());
    return gump;
}

std::vector<CUnicodeString> ReadLines(ByteReader reader, std::uint32_t count)
{
    std::vector<CUnicodeString> lines;
    // The count is only an upper limit. Reading also stops at the end of the data or at a broken
    // line, so a count of 10 with data for 3 gives 3 lines, and 70000 is cut to 65535.
    while (lines.size() < std::min<std::uint32_t>(count, 0xFFFF) && reader.Ok() && !reader.AtEnd())
        lines.push_back(reader.FixedWideText(reader.U16(), std::endian::big));
    return lines;
}

/// Nothing when the block is broken.
std::optional<Bytes> ReadCompressedBlock(PacketReader& packet)
{
    // The length covers the four bytes of the inflated size as well: 104 means that size and 100
    // compressed bytes.
    ByteReader block(packet.Take(packet.U32()), std::endian::big);
    const std::size_t size = std::min<std::size_t>(block.U32(), kMaxInflatedSize);
    // A block with nothing to inflate is empty, not broken. The caller relies on the difference.
    if (!block.Ok() || block.AtEnd())
        return Bytes();
    return Inflate(block.TakeRest(), size);
}

void HandleGenericGumpPacket(PacketReader packet)
{
    ServerGump gump = ReadHeader(packet);
    gump.layout = packet.FixedText(packet.U16());
    // Checked before the lines are read, so a cut list of lines still opens the window with those
    // that arrived.
    if (!packet.Ok())
        return;
    const std::uint16_t lineCount = packet.U16();
    gump.lines = ReadLines(packet, lineCount);
    ServerGumpUi::Get().OpenServerGump(gump);
}

void HandleCompressedGumpPacket(PacketReader packet)
{
    ServerGump gump = ReadHeader(packet);
    const std::optional<Bytes> layout = ReadCompressedBlock(packet);
    const std::uint32_t lineCount = packet.U32();
    const std::optional<Bytes> lines = ReadCompressedBlock(packet);
    // A window needs a layout but may do without lines, so only an empty layout is refused.
    if (!layout || layout->empty() || !lines)
        return;
    gump.layout = ByteReader(*layout).Text();
    gump.lines = ReadLines(ByteReader(*lines, std::endian::big), lineCount);
    ServerGumpUi::Get().OpenServerGump(gump);
}

void HandleCloseServerGumps(PacketReader packet)
{
    const std::uint32_t gumpId = packet.U32();
    // Otherwise an id from a cut packet could close the wrong windows.
    if (packet.Ok())
        ServerGumpUi::Get().CloseGenericGumpsById(gumpId);
}

} // namespace

void RegisterServerGumpHandlers(PacketDispatcher& dispatcher)
{
    dispatcher.Register(PacketId::Gump, HandleGenericGumpPacket);
    dispatcher.Register(PacketId::CompressedGump, HandleCompressedGumpPacket);
    dispatcher.Register(ExtendedCommand::CloseServerGumps, HandleCloseServerGumps);
}
