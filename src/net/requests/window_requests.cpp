/*
 * Builds the packets that windows send, each by appending fields in the fixed order of its layout,
 * and keeps no state between calls. Book pages and book headers start from shared helpers, so that
 * their variants differ only in what follows. Text of free length goes through `ToUtf8AtMost`
 * where a line has a byte limit, and the cut comes before the length is written.
 */
#include "net/requests/window_requests.h"

#include "base/text.h"
#include "net/requests/fields.h"

namespace {

constexpr std::size_t kMaxBookLineBytes = 239;
constexpr std::size_t kBookTitleWidth = 60;
constexpr int kLinesWanted = 0xFFFF; ///< In place of a line count, it turns a page into a request for that page.

constexpr int kBulletinPost = 5;
constexpr std::size_t kMaxBulletinLineBytes = 254; ///< The length byte counts the zero too.
constexpr std::size_t kMaxBulletinLines = 255;

ByteWriter BeginBookPage(Serial book, std::uint16_t page)
{
    constexpr int kPageCount = 1;
    return BeginPacket(PacketId::BookPages).U32(book).U16(kPageCount).U16(page);
}

/// The server's flags and page count have no meaning in this direction.
ByteWriter BeginBookHeader(PacketId id, Serial book)
{
    return BeginPacket(id).U32(book).U8(0).U8(0).U16(0);
}

void PutBulletinLine(ByteWriter& packet, std::u16string_view line)
{
    // The limit of 254 leaves room for the added zero, so the length byte is at most 255. A line
    // "Hi" sends the length 3.
    const std::string utf8 = ToUtf8AtMost(line, kMaxBulletinLineBytes);
    packet.U8(utf8.size() + 1).Text(utf8);
}

} // namespace

std::string ToUtf8AtMost(std::u16string_view text, std::size_t maxBytes)
{
    std::string utf8 = UniStrToUtf8(text);
    if (utf8.size() > maxBytes) {
        // The top bits 10 mark a byte inside a character. The mask makes the test hold whether
        // `char` is signed or not.
        const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
        // The byte tested is the first one to be dropped; while it continues a character, the cut
        // moves back. With a limit of 4, "abcé" has five bytes, and the byte at 4 is the second
        // half of "é". The cut moves to 3, where "é" starts, and "abc" remains. The index is in
        // range because the text is longer than the limit.
        while (continuesCharacter(utf8[maxBytes]))
            --maxBytes;
        utf8.resize(maxBytes);
    }
    return utf8;
}

PacketBuffer BuildBookPageRequest(Serial book, std::uint16_t page)
{
    // No lines follow the marker, so this differs from a page write only in the count.
    return BeginBookPage(book, page).U16(kLinesWanted);
}

PacketBuffer BuildBookPageWritePacket(Serial book, std::uint16_t page, std::span<const std::u16string> lines)
{
    // The count goes out before the lines and must match the loop below, so an empty line still
    // has to be sent.
    ByteWriter packet = BeginBookPage(book, page).U16(lines.size());
    for (const std::u16string& line : lines)
        packet.Text(ToUtf8AtMost(line, kMaxBookLineBytes));
    return packet;
}

PacketBuffer BuildOldBookHeaderPacket(Serial book, std::string_view title, std::string_view author)
{
    return BeginBookHeader(PacketId::OldBookHeader, book)
        .FixedText(title, kBookTitleWidth)
        .FixedText(author, kNameFieldWidth);
}

PacketBuffer BuildBookHeaderPacket(Serial book, std::string_view title, std::string_view author)
{
    ByteWriter packet = BeginBookHeader(PacketId::BookHeader, book);
    // Here each text carries a 16-bit length that includes its zero, so "Tale" sends 5; the older
    // header uses fixed widths instead.
    return packet.U16(title.size() + 1).Text(title).U16(author.size() + 1).Text(author);
}

PacketBuffer BuildBulletinBoardRequest(BulletinRequest request, Serial board, Serial message)
{
    return BeginPacket(PacketId::BulletinBoard).U8(static_cast<int>(request)).U32(board).U32(message);
}

PacketBuffer BuildBulletinPostPacket(Serial board, Serial repliesTo, std::u16string_view subject,
                                     std::span<const std::u16string> lines)
{
    ByteWriter packet = BeginPacket(PacketId::BulletinBoard).U8(kBulletinPost).U32(board).U32(repliesTo);
    PutBulletinLine(packet, subject);
    // The count must fit in one byte. Of 300 lines the first 255 remain, and since the span itself
    // is shortened, the count and the loop agree.
    lines = lines.first(std::min(lines.size(), kMaxBulletinLines));
    packet.U8(lines.size());
    for (const std::u16string& line : lines)
        PutBulletinLine(packet, line);
    return packet;
}

PacketBuffer BuildTradeActionPacket(TradeAction action, Serial container, std::uint32_t value,
                                    std::uint32_t secondValue)
{
    ByteWriter packet = BeginPacket(PacketId::SecureTrade).U8(static_cast<int>(action));
    return packet.U32(container).U32(value).U32(secondValue).U8(0);
}

PacketBuffer BuildBuyItemsPacket(Serial vendor, std::uint8_t flag, std::span<const CartItem> items)
{
    ByteWriter packet = BeginPacket(PacketId::BuyItems).U32(vendor).U8(flag);
    // Seven bytes for each item and no count before them, unlike the sell packet, which writes a
    // count and leaves out the layer.
    for (const CartItem& item : items)
        packet.U8(item.layer).U32(item.serial).U16(item.amount);
    return packet;
}

PacketBuffer BuildSellItemsPacket(Serial vendor, std::span<const CartItem> items)
{
    ByteWriter packet = BeginPacket(PacketId::SellItems).U32(vendor).U16(items.size());
    for (const CartItem& item : items)
        packet.U32(item.serial).U16(item.amount);
    return packet;
}

PacketBuffer BuildMenuChoicePacket(Serial serial, std::uint16_t menuId, std::uint16_t index, GraphicId graphic,
                                   HueId hue)
{
    return BeginPacket(PacketId::MenuChoice).U32(serial).U16(menuId).U16(index).U16(graphic).U16(hue);
}

PacketBuffer BuildHuePickerReply(Serial serial, std::uint16_t pickerId, HueId hue)
{
    return BeginPacket(PacketId::HuePicker).U32(serial).U16(pickerId).U16(hue);
}

PacketBuffer BuildCoursePinPacket(Serial map, CoursePinAction action, std::uint8_t pinIndex, Point at)
{
    // The server gets coordinates on the map itself: a click at (100, 80) in the window becomes
    // (76, 49).
    const Point onMap = at - kCourseMapFrame;
    ByteWriter packet = BeginPacket(PacketId::CoursePin).U32(map);
    return packet.U8(static_cast<int>(action)).U8(pinIndex).U16(onMap.x).U16(onMap.y);
}
