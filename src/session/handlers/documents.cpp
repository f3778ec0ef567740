// Books, bulletin boards and course maps.
#include "base/text.h"
#include "data/journal.h"
#include "net/requests/window_requests.h"
#include "seam/document_ui.h"
#include "session/handlers/handlers.h"
#include "world/documents/book.h"
#include "world/documents/bulletin_board.h"
#include "world/documents/course.h"
#include "world/objects/course_map.h"
#include "world/objects/world_objects.h"

namespace {

// The first byte of a bulletin board packet holds one of these, so their order is fixed by the
// wire: 0 opens, 1 adds a summary, 2 shows a message.
enum BoardCommand { kOpenBoard, kBoardSummary, kBoardMessage };
// Only these two commands, 7 and 8, are handled apart; other command bytes of the pin packet are
// taken as a PinOperation.
enum CourseCommand { kSetEditable = 7, kEditingDenied };

/// Larger than any screen that a map must fit on; the size in a packet is only the server's word.
constexpr int kMaxCourseMapSide = 2048;

// Takes the full byte count from the packet before cutting, so a text that is too long still
// leaves the reader at the next field. The count is in UTF-8 bytes but maxLength is in UTF-16
// units, so the cut can only come after the conversion.
std::u16string ReadUtf8(PacketReader& packet, std::size_t bytes, std::size_t maxLength = std::u16string::npos)
{
    return Utf8ToUniStr(packet.FixedText(bytes)).substr(0, maxLength);
}

bool Exists(Serial serial)
{
    return FindObjectBySerial(serial) != nullptr;
}

// Serves both layouts of the header. The old one has title and author fields of fixed width, one
// byte wider than the longest text kept; the new one puts a 16-bit byte length before each text.
void HandleBookHeaderPacket(PacketReader packet)
{
    const bool old = packet.Id() == PacketId::OldBookHeader;
    // A braced list is evaluated from left to right, so the order of these initializers is the
    // order of the fields in the packet. Moving one would misread all that follow it.
    const BookHeader header{.book = packet.U32(),
                            .holdsAllPages = packet.U8() != 0,
                            .writable = packet.U8() != 0,
                            .pageCount = packet.U16(),
                            .title = ReadUtf8(packet, old ? kMaxTitleLength + 1 : packet.U16(), kMaxTitleLength),
                            .author = ReadUtf8(packet, old ? kMaxAuthorLength + 1 : packet.U16(), kMaxAuthorLength),
                            .form = old ? BookHeaderForm::Old : BookHeaderForm::New};
    // Checked after the last read, so a header cut short anywhere opens no book, and neither does
    // one for a book that is not in the world.
    if (packet.Ok() && Exists(header.book))
        DocumentUi::Get().OpenBook(header);
}

// Lines past kMaxBookPageLines are read and dropped rather than left, because the next page's
// number comes right after them.
TextLines ReadPageLines(PacketReader& packet)
{
    TextLines lines;
    // The count can be as high as 65535 whatever the packet holds; the Ok() test ends the loop
    // once the data has run out.
    for (int count = packet.U16(); count > 0 && packet.Ok(); --count) {
        const std::string line = packet.Text();
        if (lines.size() < kMaxBookPageLines)
            lines.push_back(Utf8ToUniStr(line).substr(0, kMaxLineLength));
    }
    return lines;
}

// A packet may bring several pages, and each is shown as soon as it is read. If the third is cut
// short, the first two have been shown already and stay so.
void HandleBookPagesPacket(PacketReader packet)
{
    const Serial book = packet.U32();
    if (!Exists(book))
        return;
    for (int count = packet.U16(); count > 0; --count) {
        const int page = packet.U16();
        const TextLines lines = ReadPageLines(packet);
        // A page that ran past the end of the packet may lack lines, so it is not shown, and
        // nothing after it can be read.
        if (!packet.Ok())
            return;
        DocumentUi::Get().ShowBookPage(book, page, lines);
    }
}

// Each text has its own length byte in front. That byte is read as an argument, before ReadUtf8
// takes the text itself, and the braces keep poster, subject and time in packet order.
BoardHeading ReadHeading(PacketReader& packet)
{
    return {.poster = ReadUtf8(packet, packet.U8(), kMaxAuthorLength),
            .subject = ReadUtf8(packet, packet.U8(), kMaxLineLength),
            .time = ReadUtf8(packet, packet.U8(), kMaxLineLength)};
}

// Carries on where HandleBulletinBoardPacket stopped, just after the board's serial. The name is a
// field of 30 bytes with no length before it.
void OpenBoard(Serial board, PacketReader& packet)
{
    constexpr std::size_t kNameWidth = 30;
    const std::u16string name = ReadUtf8(packet, kNameWidth);
    if (packet.Ok() && Exists(board))
        DocumentUi::Get().OpenBoard(board, name);
}

// A summary needs its board to be a container and its message to be an object in the world, so
// both must have arrived before it.
void AddSummary(Serial board, PacketReader& packet)
{
    BoardSummary summary{.message = packet.U32(), .parent = packet.U32(), .heading = ReadHeading(packet)};
    // A reply to a message that is not in the world is added without a parent instead of being
    // dropped.
    if (!Exists(summary.parent))
        summary.parent = 0;
    if (packet.Ok() && FindContainer(board) != nullptr && Exists(summary.message))
        DocumentUi::Get().AddBoardSummary(board, summary);
}

// Reads past the poster's looks to reach the lines. With 3 pieces of clothing, the skips are 4
// bytes for the body and 12 for the clothes.
void ShowMessage(Serial board, PacketReader& packet)
{
    constexpr std::size_t kGraphicAndHue = 4;
    BoardMessage message{.board = board, .message = packet.U32(), .heading = ReadHeading(packet)};
    packet.Skip(kGraphicAndHue);               // The poster's body,
    packet.Skip(packet.U8() * kGraphicAndHue); // and clothes.
    // Lines beyond the limit can stay unread, as nothing is read after them.
    const std::size_t count = std::min<std::size_t>(packet.U8(), kMaxShownMessageLines);
    while (message.lines.size() < count && packet.Ok())
        message.lines.push_back(ReadUtf8(packet, packet.U8()));

    // Told before the checks, so an answer that is cut short or names a vanished message still
    // counts as an answer.
    DocumentUi::Get().OnBoardAnswered(board);
    if (packet.Ok() && Exists(message.message))
        DocumentUi::Get().ShowBoardMessage(message);
}

// Reads the part that the three commands share and passes the same reader on by reference, so the
// helpers continue from there. Other commands are ignored.
void HandleBulletinBoardPacket(PacketReader packet)
{
    const int command = packet.U8();
    const Serial board = packet.U32();
    if (command == kOpenBoard)
        OpenBoard(board, packet);
    else if (command == kBoardSummary)
        AddSummary(board, packet);
    else if (command == kBoardMessage)
        ShowMessage(board, packet);
}

void HandleCourseMapPacket(PacketReader packet)
{
    // Reads one side and limits it: 5000 becomes 2048, while 400 stays 400.
    const auto readSide = [&packet] { return std::min<int>(packet.U16(), kMaxCourseMapSide); };
    const CourseDetails details{.map = packet.U32(),
                                .art = packet.U16(),
                                .region = {packet.U16(), packet.U16(), packet.U16(), packet.U16()},
                                .size = {readSide(), readSide()}};
    // The serial must belong to a course map that is already in the world, and art numbers below
    // kOverviewMapArt open nothing.
    if (AsCourseMap(FindObjectBySerial(details.map)) != nullptr && details.art >= kOverviewMapArt)
        DocumentUi::Get().OpenCourseMap(details);
}

// One layout serves all commands, so index and position are read before it is known whether the
// command uses them.
void HandleCourseMapPinPacket(PacketReader packet)
{
    const Serial serial = packet.U32();
    const int command = packet.U8();
    const int index = packet.U8();
    // The packet counts from the map's own corner; adding the frame gives the coordinates that
    // EditPin is handed.
    const Point at = Point{packet.U16(), packet.U16()} + kCourseMapFrame;

    CCourseMap* map = AsCourseMap(FindObjectBySerial(serial));
    // Pin changes are taken only while the map's window is open; otherwise the packet has no
    // effect.
    if (map == nullptr || !DocumentUi::Get().IsCourseMapOpen(serial))
        return;
    // Here the index is a switch and not a pin: 1 allows editing, any other value ends it.
    if (command == kSetEditable) {
        DocumentUi::Get().SetCourseEditable(serial, index == 1);
    } else if (command == kEditingDenied) {
        ShowSystemMessage(0, kSystemFont, "Request to edit denied.");
    } else {
        map->EditPin(static_cast<PinOperation>(command), index, at);
        // Comes after the edit, so that the window finds the new pins when it is told.
        DocumentUi::Get().OnCoursePinsChanged(serial);
    }
}

} // namespace

// Both book header ids lead to one handler, which tells the layouts apart by packet.Id().
void RegisterDocumentHandlers(PacketDispatcher& dispatcher)
{
    dispatcher.Register(PacketId::OldBookHeader, HandleBookHeaderPacket);
    dispatcher.Register(PacketId::BookHeader, HandleBookHeaderPacket);
    dispatcher.Register(PacketId::BookPages, HandleBookPagesPacket);
    dispatcher.Register(PacketId::BulletinBoard, HandleBulletinBoardPacket);
    dispatcher.Register(PacketId::CourseMap, HandleCourseMapPacket);
    dispatcher.Register(PacketId::CoursePin, HandleCourseMapPinPacket);
}
