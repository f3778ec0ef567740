// Pickers, a text query, a sign, tips and the seasons.

#include "base/text.h"
#include "sample_data/catalog.h"
#include "test_server/scene/features.h"

namespace {

// One line of a menu. SendMenu puts a single byte before the name for its length, so a name must
// stay under 256 bytes.
struct Option {
    GraphicId graphic;
    HueId hue;
    std::string_view name;
};

constexpr Option kGifts[] = {
    {SampleArt::kApple, 0, "an apple"}, {SampleArt::kSword, 0, ""}, {SampleArt::kHat, SampleHue::kRed, "a red hat"}};
// The graphic and hue are 0 throughout, because this menu offers lines of text and no objects.
constexpr Option kRoads[] = {{0, 0, "North, over the hill"},
                             {0, 0, "South, across the bridge and on to where the road ends"},
                             {0, 0, "I shall stay here"}};

constexpr std::string_view kTips[] = {
    "Hold the right mouse button to walk. The further from your character you point, the faster you go.",
    "A right click closes a window.\r\rA double click uses a thing.",
    "Say .help to hear what else this server can show you.",
};

// Writes a two-byte length and then the bare characters. It hands the writer back, so that calls
// can be chained or nested.
ByteWriter& PutText(ByteWriter& packet, std::string_view text)
{
    return packet.U16(std::ssize(text)).Append(AsBytes(text));
}

// Builds the one packet that serves both menus. The number of options goes out as a single byte
// too, which limits a menu to 255 of them.
void SendMenu(Scene& scene, int menuId, std::string_view title, std::span<const Option> options)
{
    ByteWriter packet = BeginPacket(PacketId::Picker).U32(scene.Player().serial).U16(menuId);
    packet.U8(std::ssize(title)).Append(AsBytes(title)).U8(std::ssize(options));
    for (const auto& [graphic, hue, name] : options)
        packet.U16(graphic).U16(hue).U8(std::ssize(name)).Append(AsBytes(name));
    scene.Send(packet);
}

void AddPickers(Scene& scene)
{
    scene.OnCommand(".gift", "pick an object",
                    [&scene](std::string_view) { SendMenu(scene, 1, "Choose a gift", kGifts); });
    scene.OnCommand(".road", "pick a line",
                    [&scene](std::string_view) { SendMenu(scene, 2, "Which way, traveller?", kRoads); });
    scene.On(PacketId::MenuChoice, [&scene](PacketReader packet) {
        // Six bytes are the size of the serial and the menu number that SendMenu wrote. Both menus
        // share this handler, which does not look at which of them was answered.
        packet.Skip(6);
        const int index = packet.U16();
        // Choices count from 1, since 0 stands for a menu left without one.
        scene.Tell(index != 0 ? Format("You choose number %d.", index) : "You choose nothing.");
    });

    const auto ask = [&scene](SceneObject& tub) {
        scene.Send(BeginPacket(PacketId::HuePicker).U32(tub.serial).U16(0).U16(tub.hue));
    };
    scene.AddItem(
        {.name = "a dye tub", .graphic = SampleArt::kDyeTub, .position = {1058, 1063, 0}, .onDoubleClick = ask});
    // The reply names its object by serial, so the tub is looked up instead of being captured. A
    // serial that is not in the scene is ignored.
    scene.On(PacketId::HuePicker, [&scene](PacketReader packet) {
        if (SceneObject* tub = scene.Find(packet.U32())) {
            packet.Skip(2);
            tub->hue = packet.U16();
            // Without this the scene would hold the new hue while the client went on drawing the
            // old one.
            scene.Update(*tub);
        }
    });
}

void AddTextQuery(Scene& scene)
{
    scene.OnCommand(".boat", "type an answer", [&scene](std::string_view) {
        ByteWriter packet = BeginPacket(PacketId::TextQuery).U32(scene.Player().serial).U16(7);
        // The 12 is the limit that the next text spells out to the player, so the two have to
        // change together.
        PutText(packet, "Name your boat").U8(true).U8(0).U32(12);
        scene.Send(PutText(packet, "The painter has room for twelve letters."));
    });
    scene.On(PacketId::TextEntryReply, [&scene](PacketReader packet) {
        packet.Skip(6);
        // A 0 here means that the player gave no answer. Otherwise a two-byte length comes next,
        // then the text itself.
        if (packet.U8() != 0)
            scene.Tell("A fine name: " + packet.FixedText(packet.U16()));
    });
}

void AddSign(Scene& scene)
{
    const auto show = [&scene](SceneObject& sign) {
        ByteWriter packet = BeginPacket(PacketId::Sign).U32(sign.serial).U16(SampleGump::kSignboard);
        // The inner call runs first, as its result is the argument of the outer one, so the
        // caption precedes the text.
        scene.Send(
            PutText(PutText(packet, "Saltmere"), "North: the inn and the shop. East: the pier. South: the bridge."));
    };
    scene.AddItem(
        {.name = "a signpost", .graphic = SampleArt::kSign, .position = {1054, 1060, 0}, .onDoubleClick = show});
}

/// Every login asks for a tip. It gets none until the player has asked too, so that the first view is a clear one.
void AddTips(Scene& scene)
{
    // Both handlers below outlive this function and hold copies of the pointer, so they see the
    // same flag.
    const auto wanted = std::make_shared<bool>(false);
    const auto send = [&scene](std::size_t number) {
        // Wraps at either end: with three tips, number 3 becomes 0 again.
        number %= std::size(kTips);
        ByteWriter packet = BeginPacket(PacketId::TipNotice).U8(0).U32(static_cast<int>(number));
        scene.Send(PutText(packet, kTips[number]));
    };
    scene.OnCommand(".tip", "show the tips", [wanted, send](std::string_view) {
        *wanted = true;
        send(0);
    });
    scene.On(PacketId::TipRequest, [wanted, send](PacketReader packet) {
        const std::size_t last = packet.U16();
        // Going back adds one less than the number of tips instead of subtracting 1, which would
        // wrap an unsigned 0. From tip 0 that gives 0 + 2 = 2, and from tip 2 it gives 4, which
        // `send` turns into 1.
        if (*wanted)
            send(last + (packet.U8() != 0 ? 1 : std::size(kTips) - 1));
    });
}

} // namespace

void AddQuestions(Scene& scene)
{
    AddPickers(scene);
    AddTextQuery(scene);
    AddSign(scene);
    AddTips(scene);
    scene.On(PacketId::PopupHelpRequest, [&scene](PacketReader packet) {
        if (const SceneObject* object = scene.Find(packet.U32())) {
            ByteWriter answer = BeginPacket(PacketId::PopupHelpText).U32(object->serial);
            scene.Send(answer.WideUnits(UniStrFromAscii("This is " + object->name + "."), std::endian::big));
        }
    });
    scene.OnCommand(".season", "0 to 4: spring, summer, autumn, winter, desolation", [&scene](std::string_view number) {
        // The copy supplies the closing zero that atoi needs and a string_view does not promise.
        // Text without a number gives 0, which is spring.
        scene.Send(BeginPacket(PacketId::Season).U8(std::atoi(std::string(number).c_str())).U8(true));
    });
}
