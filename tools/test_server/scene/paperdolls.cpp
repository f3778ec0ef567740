// Everybody who is dressed has a paperdoll and a profile.
#include "net/requests/world_requests.h"
#include "test_server/scene/features.h"
#include "world/objects/layer.h"

namespace {

constexpr std::size_t kTitleWidth = 60;

std::string GetTitle(const SceneObject& person)
{
    return person.name + " of Saltmere";
}

void OnDoubleClick(Scene& scene, Serial request)
{
    // The bit is not part of the serial and must be removed before the search.
    const SceneObject* person = scene.Find(request & ~kPaperdollRequestBit);
    if (person == nullptr || !person->IsMobile())
        return;
    const bool isDressed =
        scene.WornBy(*person, kLayerPants) != nullptr || scene.WornBy(*person, kLayerSkirt) != nullptr;
    // A request with the bit opens the paperdoll of any mobile. A plain double click does so only
    // for somebody else who wears trousers or a skirt and has no handler of their own, so that the
    // handler is not joined by a paperdoll.
    if ((request & kPaperdollRequestBit) != 0 || (isDressed && !person->onDoubleClick && person != &scene.Player()))
        scene.Send(
            BeginPacket(PacketId::OpenPaperdoll).U32(person->serial).FixedText(GetTitle(*person), kTitleWidth).U8(0));
}

// Answers a question about anybody, but stores new text only for the player; updates for others
// are dropped.
void OnProfile(Scene& scene, PacketReader& packet, CUnicodeString& ownText)
{
    const bool isUpdate = packet.U8() != 0;
    const SceneObject* person = scene.Find(packet.U32());
    if (person == nullptr)
        return;
    const bool isOwn = person == &scene.Player();
    if (!isUpdate) {
        ByteWriter profile = BeginPacket(PacketId::Profile).U32(person->serial).Text(GetTitle(*person));
        // Two texts follow the title, each ended by a zero unit: a fixed one, and the one that the
        // player can rewrite.
        profile.WideUnits(isOwn ? u"Came ashore today." : u"Born on the island.", std::endian::big).U16(0);
        scene.Send(profile.WideUnits(isOwn ? ownText : u"Likes the sea.\rDislikes gulls.", std::endian::big).U16(0));
    } else if (isOwn) {
        packet.U16();
        ownText = packet.FixedWideText(packet.U16(), std::endian::big);
    }
}

} // namespace

void AddPaperdolls(Scene& scene)
{
    scene.On(PacketId::DoubleClick, [&scene](PacketReader packet) { OnDoubleClick(scene, packet.U32()); });
    // The lambda owns the player's text and is mutable so that an update lasts until the next
    // request.
    scene.On(PacketId::Profile,
             [&scene, ownText = CUnicodeString()](PacketReader packet) mutable { OnProfile(scene, packet, ownText); });
}
