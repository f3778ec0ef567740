// The language in which a server describes a window, and the answer that goes back. Each program makes its own
// widgets of the commands.
#pragma once

#include <array>
#include <vector>

#include "base/ids.h"
#include "base/text.h"
#include "net/packet_buffer.h"

/// Each keyword with the numbers that it takes, in the order of `LayoutCommand::numbers`.
enum class LayoutKeyword {
    Page,             ///< page
    NoDispose,        ///< none
    NoMove,           ///< none
    NoClose,          ///< none
    Group,            ///< group
    EndGroup,         ///< none
    GumpPic,          ///< x y art hue, and `className`
    TilePic,          ///< x y graphic hue
    TilePicHue,       ///< x y graphic hue
    Text,             ///< x y hue line
    CroppedText,      ///< x y width height hue line
    TextEntry,        ///< x y width height hue id line
    TextEntryLimited, ///< x y width height hue id line limit
    Radio,            ///< x y offArt onArt on id
    Button,           ///< x y art pressedArt replies page id
    ButtonTileArt,    ///< x y art pressedArt replies page id graphic hue itemX itemY
    CheckBox,         ///< x y offArt onArt on id
    ResizePic,        ///< x y art width height
    HtmlGump,         ///< x y width height line background scrollBar
    XmfHtmlGump,      ///< x y width height message background scrollBar
    XmfHtmlGumpColor, ///< x y width height message background scrollBar colour
    XmfHtmlTok,       ///< x y width height background scrollBar colour message, and `messageArguments`
    CheckerTrans,     ///< x y width height
    GumpPicTiled,     ///< x y width height art
    Tooltip,          ///< message, and where one stands alone: x y width height art
    MasterGump,       ///< gumpId
};

struct LayoutCommand {
    LayoutKeyword keyword = LayoutKeyword::Page;
    std::array<int, 11> numbers{}; ///< Those that the command lacks are 0.
    std::string className;
    CUnicodeString messageArguments; ///< Joined with tabs.
};

/// Many times what the largest real window holds. What follows is left out, so that no layout costs more.
constexpr std::size_t kMaxLayoutCommands = 8192;

/// A window keeps its place and the places and sizes of what it shows in 16 bits; what a server sends beyond that
/// range is brought to its nearer end, so that no sum of places can overflow.
int ToWindowCoordinate(std::int64_t value);

/// Unknown and incomplete commands are left out; an incomplete `xmfhtmltok` ends the layout. Places and sizes are
/// brought into the range of `ToWindowCoordinate`.
std::vector<LayoutCommand> ReadGumpLayout(std::string_view layout);

/// Takes the first word off `text`, with the spaces before it and one after it. Only a space ends a word.
std::string NextLowercaseWord(std::string_view& text);

constexpr std::size_t kMaxGumpEntryLength = 239;

/// The window of the player's virtues, which the server answers for by this number.
constexpr std::uint32_t kVirtueGumpId = 461;

struct GumpReply {
    struct Entry {
        int id = 0;
        CUnicodeString text;
    };

    Serial serial = 0;
    std::uint32_t gumpId = 0;
    int button = 0; ///< 0 when the window was simply closed.
    std::vector<int> switches;
    std::vector<Entry> entries;
};

PacketBuffer BuildGumpReplyPacket(const GumpReply& reply);

/// The short form of the same packet, sent for a double click on a virtue's picture.
PacketBuffer BuildVirtueReplyPacket(Serial player, GumpArtId art);
