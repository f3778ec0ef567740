/*
 * Builds a form of two pages as a gump packet, plain or compressed, and tells the player which
 * button sent it back. The layout places the elements and refers to the texts by their index in
 * kLines, so the two must change together. A double click on the deed in the scene sends the
 * compressed kind with the deed's serial. The reply is matched by the gump id, not by that serial.
 */
#include "test_server/scene/questionnaire.h"

#include <zlib.h>

#include "base/text.h"
#include "sample_data/catalog.h"
#include "test_server/scene/features.h"

namespace {

constexpr Point kPlace{60, 50};

constexpr std::string_view kLayout =
    "{mastergump 80}{nodispose}{page 0}{resizepic 0 0 9200 400 380}{text 20 14 52 0}{gumppictiled 20 38 360 3 2700}"
    "{button 20 344 9220 9221 0 1 0}{button 90 344 9222 9223 0 2 0}"
    "{button 246 344 1150 1152 1 0 0}{button 316 344 1153 1155 1 0 7}{tooltip 1160001}"
    "{htmlgump 20 48 360 90 1 1 1}"
    "{page 1}{text 20 146 1152 2}{resizepic 120 144 9230 200 24}{textentry 126 146 190 20 1152 1 3}"
    "{text 20 176 1152 4}{resizepic 120 174 9230 60 24}{textentrylimited 126 176 50 20 1152 2 5 3}"
    "{checkbox 20 210 210 211 1 10}{croppedtext 46 210 150 20 1152 6}"
    "{group 1}{radio 20 240 208 209 1 20}{text 46 239 1152 7}{radio 20 264 208 209 0 21}{text 46 263 1152 8}{endgroup}"
    "{tilepic 230 216 2512}{tilepichue 280 216 5385 34}{buttontileart 230 270 9224 9225 1 0 8 2513 0 20 12}"
    "{page 2}{xmfhtmlgump 20 184 175 28 1160002 1 0}{xmfhtmlgumpcolor 205 188 175 24 1160002 0 0 32736}"
    "{xmfhtmltok 20 222 360 24 0 0 32767 1160003 @Saltmere@#1160004@}"
    "{gumppic 20 260 108 hue=1153 class=VirtueGumpItem}{checkertrans 205 260 175 60}";

constexpr std::u16string_view kWelcome =
    u"<body link=#2040C0><center><b>Welcome, traveller!</b></center>Please fill in <i>both</i> pages. "
    u"<a href=\"#fees\">What does it cost?</a><br>Boats lie at the pier east of the square.<br>"
    u"Horses stay ashore.<br><a name=\"fees\"></a>It costs <basefont color=red>nothing at all.";

// Insert a line only at the end, or renumber the layout.
constexpr std::u16string_view kLines[] = {
    u"The harbour master asks",
    kWelcome,
    u"Home port",
    u"Highwater",
    u"Nights",
    u"2",
    u"I have read the rules of the harbour",
    u"I came by sea",
    u"I came by land",
};

void PutCompressed(ByteWriter& packet, ByteSpan bytes)
{
    // First the room for the worst case; compress then puts the real length into `size`, and the
    // buffer is cut to it.
    uLongf size = compressBound(bytes.size());
    Bytes packed(size);
    compress(packed.data(), &size, bytes.data(), bytes.size());
    packed.resize(size);
    // The first length also counts the four bytes of the unpacked size behind it: 300 packed bytes
    // are announced as 304.
    packet.U32(std::ssize(packed) + 4).U32(std::ssize(bytes)).Append(packed);
}

} // namespace

PacketBuffer BuildQuestionnairePacket(std::uint32_t serial, bool compressed)
{
    ByteWriter lines(std::endian::big);
    // The length counts UTF-16 units, not bytes: "Nights" is 6 and takes 12 bytes. No zero
    // follows.
    for (const std::u16string_view line : kLines)
        lines.U16(std::ssize(line)).WideUnits(line, std::endian::big);

    ByteWriter packet = BeginPacket(compressed ? PacketId::CompressedGump : PacketId::Gump);
    packet.U32(serial).U32(kQuestionnaireGumpId).U32(kPlace.x).U32(kPlace.y);
    // The plain packet has two-byte counts and the bare data. The compressed one has a four-byte
    // line count, which stands outside the packed block.
    if (!compressed)
        return packet.U16(std::ssize(kLayout)).Append(AsBytes(kLayout)).U16(std::ssize(kLines)).Append(lines.Data());
    PutCompressed(packet, AsBytes(kLayout));
    PutCompressed(packet.U32(std::ssize(kLines)), lines.Data());
    return packet;
}

void AddQuestionnaire(Scene& scene)
{
    scene.AddItem(
        {.name = "the harbour master's form",
         .graphic = SampleArt::kDeed,
         .position = {1064, 1060, 0},
         .onDoubleClick = [&scene](SceneObject& form) { scene.Send(BuildQuestionnairePacket(form.serial, true)); }});
    // This handler gets the replies of all gumps, so the id must be checked. What was typed or
    // ticked comes after the button and is not read.
    scene.On(PacketId::GumpReply, [&scene](PacketReader packet) {
        packet.U32();
        const bool ours = packet.U32() == kQuestionnaireGumpId;
        const std::uint32_t button = packet.U32();
        scene.Tell(ours ? Format("You hand in the form with button %u.", button) : "You ponder that virtue.");
    });
}
