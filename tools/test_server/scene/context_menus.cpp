// The menu of every mobile but the player, and the quest arrow and the damage numbers that its entries lead to.

#include "platform/random.h"
#include "sample_data/catalog.h"
#include "test_server/scene/features.h"

namespace {

/// An entry's tag, which also picks its text.
enum Choice : std::uint16_t { kOpen, kGreet, kAskTheWay, kHire, kSpar };

// An entry's text number is this plus its tag, so kHire shows text 9003. Reordering the choices
// would change their texts as well.
constexpr std::uint16_t kFirstText = 9000;
// Bits that an entry may combine. kColoured also makes its record longer, by the colour that
// follows the flags.
constexpr std::uint16_t kDisabled = 0x01, kFullMenuOnly = 0x02, kColoured = 0x20;
constexpr Pixel kSalmon = 0x7E0E;

// The order here is the order in which the entries are sent.
constexpr std::pair<Choice, std::uint16_t> kEntries[] = {
    {kOpen, 0}, {kGreet, 0}, {kAskTheWay, 0}, {kHire, kDisabled}, {kSpar, kFullMenuOnly | kColoured},
};

// Entries differ in length: kHire is sent as 3, 9003 and 0x01, while kSpar is 4, 9004 and 0x22
// followed by its colour. The colour has to be there exactly when the flag is.
PacketBuffer BuildMenu(Serial mobile)
{
    ByteWriter menu = BeginExtendedPacket(ExtendedCommand::ContextMenu).U16(1).U32(mobile).U8(std::size(kEntries));
    for (const auto& [choice, flags] : kEntries) {
        menu.U16(choice).U16(kFirstText + choice).U16(flags);
        if ((flags & kColoured) != 0)
            menu.U16(kSalmon);
    }
    return menu;
}

// The hill's position is sent in either case, and only the first byte tells whether the arrow
// shows or goes away.
void PointAtHill(Scene& scene, bool active)
{
    constexpr TilePos kHill = SamplePlace::kHilltop;
    scene.Send(BeginPacket(PacketId::QuestArrow).U8(active).U16(kHill.x).U16(kHill.y));
    if (active)
        scene.Tell("Follow the arrow to the hill. A right click puts it away.");
}

// Returns at once and leaves five rounds to the scene's timer, at 0, 600, 1200, 1800 and 2400.
// They keep the partner's serial and not the object, which may be gone by the time a round comes.
void Spar(Scene& scene, Serial partner)
{
    for (Ticks delay = 0; delay < 3000; delay += 600) {
        scene.After(delay, [&scene, partner] {
            // The partner's damage goes out in the packet with a 16-bit amount, the player's in
            // the extended one, where the amount has a single byte.
            scene.Send(BeginPacket(PacketId::Damage).U32(partner).U16(5 + RandomInt(20)));
            scene.Send(
                BeginExtendedPacket(ExtendedCommand::Damage).U8(1).U32(scene.Player().serial).U8(1 + RandomInt(9)));
        });
    }
}

// The choice is whatever number the client sent: one that matches no entry does nothing, and kHire
// is answered although the menu marks it as disabled.
void Carry(Scene& scene, SceneObject& mobile, Choice choice)
{
    switch (choice) {
    case kOpen:
        if (mobile.onDoubleClick)
            mobile.onDoubleClick(mobile);
        return;
    case kGreet:
        return scene.Say(mobile, "Well met!");
    case kAskTheWay:
        return PointAtHill(scene, true);
    case kHire:
        return scene.Say(mobile, "I am not for hire.");
    case kSpar:
        return Spar(scene, mobile.serial);
    }
}

} // namespace

void AddContextMenus(Scene& scene)
{
    // Items, the player and unknown serials get no answer, and so no menu.
    scene.On(ExtendedCommand::ContextMenuRequest, [&scene](PacketReader packet) {
        const SceneObject* object = scene.Find(packet.U32());
        if (object != nullptr && object->IsMobile() && object != &scene.Player())
            scene.Send(BuildMenu(object->serial));
    });
    scene.On(ExtendedCommand::ContextMenuChoice, [&scene](PacketReader packet) {
        if (SceneObject* mobile = scene.Find(packet.U32()))
            Carry(scene, *mobile, Choice{packet.U16()});
    });
    // A zero byte points at the hill again and repeats the hint; any other value, as from the
    // right click the hint speaks of, puts the arrow away.
    scene.On(ExtendedCommand::PointerClick, [&scene](PacketReader packet) { PointAtHill(scene, packet.U8() == 0); });

    scene.OnCommand(".quest", "point at the hill", [&scene](std::string_view) { PointAtHill(scene, true); });
    // There is no partner here, so 0 stands in for its serial; the blows to the player are the
    // same as in the menu's sparring.
    scene.OnCommand(".damage", "take a few blows", [&scene](std::string_view) { Spar(scene, 0); });
}
