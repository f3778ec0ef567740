// Two books, a bulletin board and a sea chart.

#include "base/text.h"
#include "sample_data/catalog.h"
#include "test_server/scene/features.h"
#include "test_server/scene/object_packets.h"

namespace {

using Lines = std::vector<std::string>;

// Adds things to read and write on, and answers the packets that the client sends about them. The
// text of a book and the posts on the board live in shared pointers held by the handlers, so what
// the player writes is there at the next opening. A book opens with a header, and its pages follow
// or wait to be asked for. The board is a container whose items are the posts; the client fetches
// a summary or a whole message by the item's serial. The chart sends fixed pins and stores
// nothing.
struct SceneBook {
    std::string title;
    std::string author;
    std::vector<Lines> pages;
    bool writable = false;
};

// The parent is the serial of the post that this one answers, or 0 if it starts a thread.
struct Post {
    Serial parent = 0;
    std::string poster;
    std::string subject;
    Lines lines;
};

std::string ReadCounted(PacketReader& packet)
{
    return packet.FixedText(packet.U8());
}

void PutCounted(ByteWriter& packet, std::string_view text)
{
    // The count is one more than the characters and has to fit a byte, so a text may have 254
    // characters at most.
    packet.U8(std::ssize(text) + 1).Text(text);
}

// Pages are numbered from 1, and the caller must have checked the number against the book.
void SendPage(Scene& scene, Serial serial, const SceneBook& book, int number)
{
    const Lines& lines = book.pages[number - 1];
    ByteWriter packet = BeginPacket(PacketId::BookPages).U32(serial).U16(1).U16(number).U16(std::ssize(lines));
    for (const std::string& line : lines)
        packet.Text(line);
    scene.Send(packet);
}

/// A writable book comes whole, under the new header; the other kind page by page, under the old one.
void OpenBook(Scene& scene, Serial serial, const SceneBook& book)
{
    ByteWriter header = BeginPacket(book.writable ? PacketId::BookHeader : PacketId::OldBookHeader);
    header.U32(serial).U8(book.writable).U8(book.writable).U16(std::ssize(book.pages));
    // The old header has fixed fields of 60 and 30 bytes. It goes out alone, and the pages wait
    // for the client's requests, which AddBook answers.
    if (!book.writable)
        return scene.Send(header.FixedText(book.title, 60).FixedText(book.author, 30));
    // Here the lengths are sent, again one more than the characters: 11 for "My travels".
    header.U16(std::ssize(book.title) + 1).Text(book.title).U16(std::ssize(book.author) + 1).Text(book.author);
    scene.Send(header);
    for (int number = 1; number <= std::ssize(book.pages); ++number)
        SendPage(scene, serial, book, number);
}

// The double click and both packet handlers share one copy of the content, so an edit shows when
// the book is next opened.
void AddBook(Scene& scene, SceneObject item, SceneBook content)
{
    // Stands in the place of the line count when the client wants to read a page instead of
    // writing it.
    constexpr int kRequest = 0xFFFF;
    const auto book = std::make_shared<SceneBook>(std::move(content));
    item.graphic = SampleArt::kBook;
    item.onDoubleClick = [&scene, book](SceneObject& self) { OpenBook(scene, self.serial, *book); };
    const Serial serial = scene.AddItem(std::move(item)).serial;

    // Every book registers for the same packets, so a handler has to drop those that carry another
    // serial.
    scene.On(PacketId::BookPages, [&scene, book, serial](PacketReader packet) {
        // For another serial the && skips the second read, and the two numbers below are then
        // taken from the wrong place. That does no harm as long as `ours` is tested before they
        // are used.
        const bool ours = packet.U32() == serial && packet.U16() == 1;
        const int number = packet.U16();
        const int count = packet.U16();
        if (!ours || number < 1 || number > std::ssize(book->pages))
            return;
        if (count == kRequest)
            return SendPage(scene, serial, *book, number);
        // The page takes on the number of lines sent: three lines sent for a page of six leave
        // three.
        book->pages[number - 1].resize(count);
        for (std::string& line : book->pages[number - 1])
            line = packet.Text();
    });
    scene.On(PacketId::BookHeader, [book, serial](PacketReader packet) {
        if (packet.U32() != serial)
            return;
        // The two flag bytes and the page count, laid out as OpenBook writes them.
        packet.Skip(4);
        book->title = packet.FixedText(packet.U16());
        book->author = packet.FixedText(packet.U16());
    });
}

void AddBoard(Scene& scene)
{
    // These values go over the wire, counted from kOpen = 0 to kPosted = 5, so their order
    // matters.
    enum Command { kOpen, kSummary, kMessage, kMessageWanted, kSummaryWanted, kPosted };
    const auto open = [&scene](SceneObject& board) {
        scene.Send(BeginPacket(PacketId::BulletinBoard).U8(kOpen).U32(board.serial).FixedText("Saltmere notices", 30));
        scene.Send(BuildContainerContents(scene.ContentsOf(board.serial)));
    };
    const Serial board = scene
                             .AddItem({.name = "a bulletin board",
                                       .graphic = SampleArt::kBulletinBoard,
                                       .position = {1058, 1056, 0},
                                       .onDoubleClick = open})
                             .serial;

    const auto posts = std::make_shared<std::map<Serial, Post>>();
    // Makes a post an item inside the board and files its text under the new serial. The serial is
    // returned so that a reply can name it as its parent.
    const auto pin = [&scene, posts, board](Post post) {
        const Serial serial = scene.AddItem({.name = "a message", .graphic = SampleArt::kDeed, .parent = board}).serial;
        (*posts)[serial] = std::move(post);
        return serial;
    };
    const Serial lost =
        pin({0, "Marta", "Lost: one grey cat", {"She answers to Herring,", "when she answers at all."}});
    pin({0, "Harbour master", "Mooring fees", {"There are none.", "Please stop asking."}});
    pin({lost, "Old Tom", "RE: Lost: one grey cat", {"Try the barrels on the quay."}});

    scene.On(PacketId::BulletinBoard, [&scene, posts, board, pin](PacketReader packet) {
        const int command = packet.U8();
        // The board's serial, which also stands before the post's in the answers below.
        packet.Skip(4);
        const Serial serial = packet.U32();
        if (command == kPosted) {
            // Braces evaluate from left to right, so the subject is read before the number of
            // lines; parentheses would not promise that. Lines(n) makes n empty strings for the
            // loop to fill. The serial in the packet is that of the post being answered.
            Post post{serial, scene.Player().name, ReadCounted(packet), Lines(packet.U8())};
            for (std::string& line : post.lines)
                line = ReadCounted(packet);
            pin(std::move(post));
            return;
        }
        const Post& post = (*posts)[serial];
        ByteWriter answer = BeginPacket(PacketId::BulletinBoard);
        // A summary names the parent, which a message leaves out. Poster, subject and date follow
        // in both, and the body in a message alone.
        if (command == kSummaryWanted)
            answer.U8(kSummary).U32(board).U32(serial).U32(post.parent);
        else
            answer.U8(kMessage).U32(board).U32(serial);
        for (const std::string& text : {post.poster, post.subject, std::string("Market day")})
            PutCounted(answer, text);
        if (command == kMessageWanted) {
            answer.U16(SampleBody::kMan).U16(0).U8(0).U8(std::ssize(post.lines));
            for (const std::string& line : post.lines)
                PutCounted(answer, line);
        }
        scene.Send(answer);
    });
}

/// It forgets what the player plots.
void AddChart(Scene& scene)
{
    // Numbers of the protocol: kEditingWanted is 6 and kEditable 7.
    enum Command { kAppend = 1, kClear = 5, kEditingWanted, kEditable };
    constexpr GumpArtId kFromOverview = 5021;
    // Commands that concern no place leave the point at its default.
    const auto send = [&scene](Serial chart, Command command, int index, Point at = {}) {
        scene.Send(BeginPacket(PacketId::CoursePin).U32(chart).U8(command).U8(index).U16(at.x).U16(at.y));
    };
    const auto open = [&scene, send](SceneObject& chart) {
        const Rect area = SamplePlace::kChartedArea;
        ByteWriter packet = BeginPacket(PacketId::CourseMap).U32(chart.serial).U16(kFromOverview);
        packet.U16(area.left).U16(area.top).U16(area.right).U16(area.bottom);
        // The window is twice the size of the area, so a tile takes two pixels each way.
        scene.Send(packet.U16(2 * area.Width()).U16(2 * area.Height()));
        // Clearing comes first, or the pins would pile up each time the chart is opened.
        send(chart.serial, kClear, 0);
        send(chart.serial, kAppend, 0, {140, 140});
        send(chart.serial, kAppend, 0, {80, 92});
    };
    scene.AddItem({.name = "a chart", .graphic = SampleArt::kMap, .position = {1057, 1062, 0}, .onDoubleClick = open});
    scene.On(PacketId::CoursePin, [send](PacketReader packet) {
        const Serial chart = packet.U32();
        // The byte after the command is sent back as the index. Other commands get no answer.
        if (packet.U8() == kEditingWanted)
            send(chart, kEditable, packet.U8());
    });
}

} // namespace

void AddDocuments(Scene& scene)
{
    // Eight empty pages under the player's name, so the player has to be in the scene by now.
    AddBook(scene, {.name = "a blank book", .position = {1057, 1060, 0}},
            {"My travels", scene.Player().name, std::vector<Lines>(8), true});
    // `writable` is left out and stays false, so this book opens under the old header.
    AddBook(scene, {.name = "a history", .position = {1057, 1061, 0}, .hue = SampleHue::kGreen},
            {"A Short History of Saltmere",
             "Brother Anselm",
             {{"Saltmere was founded", "by people who meant", "to sail somewhere", "else.", "", "The inn came first."},
              {"The pier came next,", "so that they could", "leave."},
              {"Nobody has."}}});
    AddBoard(scene);
    AddChart(scene);
}
