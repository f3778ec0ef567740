// Names on a single click, actions on a double click, and the doors that are the simplest of those actions.

#include "net/requests/fields.h"
#include "sample_data/catalog.h"
#include "test_server/scene/features.h"
#include "test_server/scene/object_packets.h"

namespace {

// Answers clicks by looking up the serial in the packet and ignores a serial that finds nothing.
// What a double click does is kept in the object's own onDoubleClick, which the .use command also
// runs after a search by name. Doors are items whose action swaps their graphic and updates the
// scene.
constexpr std::uint8_t kLabelSpeech = 6;

// The open door's graphic has to follow the closed one directly, since the swing goes from closed
// to closed + 1 and back. The action outlives this call, so it copies the graphic; the scene it
// only refers to, and that has to outlive the door.
void AddDoor(Scene& scene, GraphicId closed, TilePos doorway)
{
    const auto swing = [&scene, closed](SceneObject& door) {
        door.graphic = door.graphic == closed ? closed + 1 : closed;
        scene.Update(door);
    };
    scene.AddItem({.name = "a door", .graphic = closed, .position = doorway, .onDoubleClick = swing});
}

} // namespace

void AddClicking(Scene& scene)
{
    scene.On(PacketId::SingleClick, [&scene](PacketReader packet) {
        if (const SceneObject* object = scene.Find(packet.U32())) {
            // Mobiles are named in blue, items in grey.
            const HueId hue = object->IsMobile() ? SampleHue::kBlue : SampleHue::kGrey;
            scene.Send(BuildAsciiSpeech(*object, {.type = kLabelSpeech, .hue = hue}, object->name));
        }
    });
    scene.On(PacketId::MobileName, [&scene](PacketReader packet) {
        if (const SceneObject* object = scene.Find(packet.U32()))
            scene.Send(BeginPacket(PacketId::MobileName).U32(object->serial).FixedText(object->name, kNameFieldWidth));
    });
    scene.OnCommand(".use", "(NAME): use the thing of that name, as a double click does",
                    [&scene](std::string_view name) {
                        // Looks only at what has no parent, and the first match that has an action
                        // wins. Part of a name is enough, so "door" finds "a door"; an empty name
                        // would match everything and is therefore ruled out.
                        for (SceneObject* object : scene.ContentsOf(0))
                            if (!name.empty() && object->name.find(name) != std::string::npos && object->onDoubleClick)
                                return object->onDoubleClick(*object);
                        scene.Tell("There is nothing of that name here.");
                    });
    // Objects without an action are left to the other double click handler, in AddBelongings,
    // which opens containers and in turn skips objects that have an action.
    scene.On(PacketId::DoubleClick, [&scene](PacketReader packet) {
        if (SceneObject* object = scene.Find(packet.U32()); object != nullptr && object->onDoubleClick)
            object->onDoubleClick(*object);
    });
}

void AddDoors(Scene& scene)
{
    AddDoor(scene, SampleArt::kDoorSouth, SamplePlace::kInnDoor);
    AddDoor(scene, SampleArt::kDoorSouth, SamplePlace::kShopDoor);
    AddDoor(scene, SampleArt::kDoorEast, SamplePlace::kCottageDoor);
}
