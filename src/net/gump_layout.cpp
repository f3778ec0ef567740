/*
 * Turns a server's layout text into commands with numbers, and builds the packets that answer a
 * window. `ReadGumpLayout` cuts out the text of one pair of braces at a time, looks up its first
 * word as the keyword, and has the rest read in the way that keyword needs. Places and sizes are
 * then limited to 16 bits before the command is kept. The readers work on views that they shorten
 * from the front, so the order of the calls decides what is read next.
 */
#include "net/gump_layout.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <span>

namespace {

constexpr std::size_t kMaxCommandLength = 1023;
constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

/// The numbers of a command that are places and sizes.
std::span<const std::size_t> PlaceNumbers(LayoutKeyword keyword)
{
    static constexpr std::size_t kPlace[] = {0, 1};
    static constexpr std::size_t kBox[] = {0, 1, 2, 3};
    // Number 2 is the art, which must not be clamped.
    static constexpr std::size_t kResizedBox[] = {0, 1, 3, 4};
    static constexpr std::size_t kPlaceAndItemPlace[] = {0, 1, 9, 10};
    // Number 0 is the message, so the box starts one later.
    static constexpr std::size_t kBoxAfterMessage[] = {1, 2, 3, 4};
    switch (keyword) {
    case LayoutKeyword::GumpPic:
    case LayoutKeyword::TilePic:
    case LayoutKeyword::TilePicHue:
    case LayoutKeyword::Text:
    case LayoutKeyword::Radio:
    case LayoutKeyword::Button:
    case LayoutKeyword::CheckBox:
        return kPlace;
    case LayoutKeyword::CroppedText:
    case LayoutKeyword::TextEntry:
    case LayoutKeyword::TextEntryLimited:
    case LayoutKeyword::HtmlGump:
    case LayoutKeyword::XmfHtmlGump:
    case LayoutKeyword::XmfHtmlGumpColor:
    case LayoutKeyword::XmfHtmlTok:
    case LayoutKeyword::CheckerTrans:
    case LayoutKeyword::GumpPicTiled:
        return kBox;
    case LayoutKeyword::ResizePic:
        return kResizedBox;
    case LayoutKeyword::ButtonTileArt:
        return kPlaceAndItemPlace;
    case LayoutKeyword::Tooltip:
        return kBoxAfterMessage;
    default:
        return {};
    }
}

void BringPlacesIntoRange(LayoutCommand& command)
{
    for (const std::size_t index : PlaceNumbers(command.keyword))
        command.numbers[index] = ToWindowCoordinate(command.numbers[index]);
}

/// In the order of `LayoutKeyword`.
constexpr std::string_view kKeywords[] = {
    "page",       "nodispose",     "nomove",       "noclose",     "group",     "endgroup",         "gumppic",
    "tilepic",    "tilepichue",    "text",         "croppedtext", "textentry", "textentrylimited", "radio",
    "button",     "buttontileart", "checkbox",     "resizepic",   "htmlgump",  "xmfhtmlgump",      "xmfhtmlgumpcolor",
    "xmfhtmltok", "checkertrans",  "gumppictiled", "tooltip",     "mastergump"};

void SkipAny(std::string_view& text, std::string_view characters)
{
    // When nothing else is left the search gives `npos`, and the minimum makes the text empty.
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
}

/// Ids use all 32 bits, so a large number wraps.
std::optional<int> TakeNumber(std::string_view& text)
{
    // On failure only the white space has been taken, and the word stays for the next call.
    // "12abc" gives 12 and leaves "abc".
    SkipAny(text, kWhiteSpace);
    const bool negative = text.starts_with('-');
    const std::size_t first = negative || text.starts_with('+') ? 1 : 0;
    std::size_t end = first;
    // Unsigned, so that overflow is defined: "4294967295" comes out as -1.
    std::uint32_t value = 0;
    for (; end < text.size() && text[end] >= '0' && text[end] <= '9'; ++end)
        value = value * 10 + static_cast<std::uint32_t>(text[end] - '0');
    if (end == first)
        return std::nullopt;
    text.remove_prefix(end);
    return static_cast<int>(negative ? 0 - value : value);
}

int LeadingNumber(std::string_view text)
{
    // Works on its own copy of the view, so the caller's text does not advance.
    return TakeNumber(text).value_or(0);
}

std::vector<std::string_view> NonEmptyPieces(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    // Separators are skipped before each piece, so doubled, leading and trailing ones give no
    // empty pieces.
    for (SkipAny(text, {&separator, 1}); !text.empty(); SkipAny(text, {&separator, 1})) {
        pieces.push_back(text.substr(0, text.find(separator)));
        text.remove_prefix(pieces.back().size());
    }
    return pieces;
}

/// Gives the words, or none when there are fewer than `count`.
std::vector<std::string_view> ReadNumberWords(LayoutCommand& command, std::string_view arguments, std::size_t count)
{
    std::vector<std::string_view> words = NonEmptyPieces(arguments, ' ');
    if (words.size() < count)
        return {};
    // Each word fills the number at its own position, and one that is no number gives 0 without
    // holding up those after it. `count` may not exceed the size of `numbers`.
    std::transform(words.begin(), words.begin() + static_cast<int>(count), command.numbers.begin(), LeadingNumber);
    return words;
}

bool ReadPicture(LayoutCommand& command, std::string_view arguments)
{
    const std::vector<std::string_view> words = ReadNumberWords(command, arguments, 3);
    // The optional words may come in either order: "10 20 5 hue=33" gives 10, 20, 5 and 33.
    // Without enough words the list is empty and the loop does not run.
    for (std::size_t i = 3; i < words.size(); ++i) {
        const std::string_view value = words[i].substr(words[i].find('=') + 1);
        if (words[i].starts_with("hue="))
            command.numbers[3] = LeadingNumber(value);
        else if (words[i].starts_with("class="))
            command.className = value;
    }
    return !words.empty();
}

bool ReadMessageWithArguments(LayoutCommand& command, std::string_view arguments)
{
    // Starts at the first '@', so the numbers before it do not become an argument: "@a@b@" gives
    // "a" and "b" with a tab between them.
    for (const std::string_view piece :
         NonEmptyPieces(arguments.substr(std::min(arguments.find('@'), arguments.size())), '@'))
        command.messageArguments += (command.messageArguments.empty() ? u"" : u"\t") + UniStrFromAscii(piece);
    return !ReadNumberWords(command, arguments, 8).empty();
}

void ReadItemPicture(LayoutCommand& command, std::string_view arguments)
{
    command.numbers[0] = TakeNumber(arguments).value_or(0);
    command.numbers[1] = TakeNumber(arguments).value_or(0);
    SkipAny(arguments, kWhiteSpace);
    // The hue is joined to the graphic by a comma, as in "10 20 3000,5", which gives 10, 20, 3000
    // and 5. The word is cut off first so that a comma further on is not taken for it.
    const std::string_view word = arguments.substr(0, arguments.find_first_of(kWhiteSpace));
    command.numbers[2] = LeadingNumber(word);
    if (const std::size_t comma = word.find(','); comma != std::string_view::npos)
        command.numbers[3] = LeadingNumber(word.substr(comma + 1));
}

/// False when the command is incomplete.
bool ReadArguments(LayoutCommand& command, std::string_view arguments)
{
    switch (command.keyword) {
    case LayoutKeyword::GumpPic:
        return ReadPicture(command, arguments);
    case LayoutKeyword::XmfHtmlTok:
        return ReadMessageWithArguments(command, arguments);
    case LayoutKeyword::TilePic:
        ReadItemPicture(command, arguments);
        return true;
    default:
        // A word that is no number is never taken, so everything after it stays 0.
        for (int& number : command.numbers)
            number = TakeNumber(arguments).value_or(0);
        return true;
    }
}

/// Takes the text between the next pair of braces off `layout`.
std::string_view TakeCommandText(std::string_view& layout)
{
    // The caller has made sure that there is an opening brace.
    layout.remove_prefix(layout.find('{') + 1);
    SkipAny(layout, kWhiteSpace);
    // Without a closing brace the rest of the layout is the command.
    std::string_view text = layout.substr(0, layout.find('}'));
    // Done before the text is shortened, so that the tail of an overlong command is passed over as
    // well. The closing brace stays and is skipped in the search for the next opening one.
    layout.remove_prefix(text.size());
    text = text.substr(0, kMaxCommandLength);
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

} // namespace

std::vector<LayoutCommand> ReadGumpLayout(std::string_view layout)
{
    std::vector<LayoutCommand> commands;
    // Each pass takes at least one opening brace off, so the loop ends even when no command is
    // accepted. Only accepted commands count towards the limit.
    while (commands.size() < kMaxLayoutCommands && layout.find('{') != std::string_view::npos) {
        std::string_view text = TakeCommandText(layout);
        // Also takes the keyword off `text`, which leaves the arguments.
        const auto* keyword = std::ranges::find(kKeywords, NextLowercaseWord(text));
        if (keyword == std::end(kKeywords))
            continue;
        // The position in `kKeywords` is the enum value: "gumppic" stands at 6, as `GumpPic` does.
        // A new keyword must go in the same place in both lists.
        LayoutCommand command{static_cast<LayoutKeyword>(keyword - kKeywords)};
        if (ReadArguments(command, text)) {
            BringPlacesIntoRange(command);
            commands.push_back(std::move(command));
        } else if (command.keyword == LayoutKeyword::XmfHtmlTok) {
            // The commands read so far are still returned.
            break;
        }
    }
    return commands;
}

int ToWindowCoordinate(std::int64_t value)
{
    // 40000 becomes 32767. The wide parameter lets a caller pass a sum that an int could not hold.
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int16_t>::min(),
                                                     std::numeric_limits<std::int16_t>::max()));
}

std::string NextLowercaseWord(std::string_view& text)
{
    SkipAny(text, " ");
    const std::string_view word = text.substr(0, text.find(' '));
    // Takes the space after the word too, but no more than there is when the word is the last.
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    return ToLowerAscii(word);
}

PacketBuffer BuildGumpReplyPacket(const GumpReply& reply)
{
    // The length field has 16 bits: switches and then entries that would not fit are left out.
    constexpr std::size_t kMaxPacket = 0xFFFF;
    // The id, the length, and five 32-bit fields: serial, gump id, button and the two counts. That
    // makes 23 bytes and leaves room for 16378 switches.
    constexpr std::size_t kFixedPart = 1 + 2 + 4 * 5;
    std::size_t size = kFixedPart;
    std::size_t switches = 0;
    while (switches < reply.switches.size() && size + 4 <= kMaxPacket) {
        size += 4;
        ++switches;
    }
    // Chosen before anything is written, because the count goes out ahead of the entries.
    std::vector<CUnicodeString> texts;
    for (const GumpReply::Entry& entry : reply.entries) {
        CUnicodeString text = entry.text.substr(0, kMaxGumpEntryLength);
        if (size + 4 + 2 * text.size() > kMaxPacket)
            break;
        size += 4 + 2 * text.size();
        texts.push_back(std::move(text));
    }

    ByteWriter packet = BeginPacket(PacketId::GumpReply);
    packet.U32(reply.serial).U32(reply.gumpId).U32(reply.button).U32(switches);
    for (std::size_t n = 0; n < switches; ++n)
        packet.U32(reply.switches[n]);
    packet.U32(std::ssize(texts));
    for (std::size_t n = 0; n < texts.size(); ++n)
        packet.U16(reply.entries[n].id).U16(std::ssize(texts[n])).WideUnits(texts[n], std::endian::big);
    return packet;
}

PacketBuffer BuildVirtueReplyPacket(Serial player, GumpArtId art)
{
    ByteWriter packet = BeginPacket(PacketId::GumpReply);
    // The player stands in the place of the window's serial and the art in that of the button; no
    // counts follow.
    packet.U32(player).U32(kVirtueGumpId).U32(art);
    return packet;
}
