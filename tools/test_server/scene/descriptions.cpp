// What objects are like: as property lists, or as the equipment information of a server without them.

#include "base/text.h"
#include "sample_data/catalog.h"
#include "test_server/scene/features.h"

namespace {

// Turns objects into numbered messages with arguments and sends them to the client in one of two
// ways. With property lists, a scene update rebuilds the lines of the object and of its holder, a
// change is announced as a new revision, and the client then asks for the list itself. Without
// them, a single click on a piece of gear is answered with a short equipment packet. Both ways
// rest on GetGearLines, whose empty result means that a graphic is not gear.
enum : MessageId {
    kFirstItemName = 1020000,
    kPlainText = 1042971,
    kNameWithAmount = 1050039,
    kStrengthRequirement = 1061170,
    kMotto = 1062613,
    // The names below count on from here, kDamage being 1150411 and kCharges 1150417, so a name
    // put in between renumbers those after it.
    kWeight = 1150410,
    kDamage,
    kArmour,
    kContents,
    kTownsfolk,
    kCrafter,
    kExceptional,
    kCharges,
};

using Lines = std::vector<std::pair<MessageId, std::string>>;

// Where a message takes two arguments, a tab separates them: "11\t15" is a damage of 11 to 15.
Lines GetGearLines(GraphicId graphic)
{
    switch (graphic) {
    case SampleArt::kSword:
        return {{kMotto, "Gullwing"}, {kCrafter, "Tobin"}, {kDamage, "11\t15"}, {kStrengthRequirement, "25"}};
    case SampleArt::kStaff:
        return {{kDamage, "6\t9"}};
    case SampleArt::kShield:
        return {{kArmour, "8"}, {kStrengthRequirement, "20"}};
    case SampleArt::kBreastplate:
        return {{kArmour, "30"}, {kStrengthRequirement, "125"}};
    default:
        return {};
    }
}

Lines Describe(Scene& scene, const SceneObject& object)
{
    if (object.IsMobile())
        return {{kPlainText, object.name}, {kTownsfolk, ""}};

    Lines lines = GetGearLines(object.graphic);
    // The name goes in front of the gear lines. A pile of 60 gold becomes kNameWithAmount with
    // "60\tgold"; an amount of 1 leaves the plain name.
    lines.emplace(lines.begin(), object.amount > 1 ? kNameWithAmount : kPlainText,
                  object.amount > 1 ? Format("%d\t%s", object.amount, object.name.c_str()) : object.name);
    // A container with something in it shows the count instead of a weight. An empty one, like
    // other items, has a weight if it lies in a holder: 60 pieces weigh 1 + 60 / 50 = 2.
    if (const std::size_t count = scene.ContentsOf(object.serial).size(); count > 0)
        lines.emplace_back(kContents, std::to_string(count));
    else if (object.parent != 0)
        lines.emplace_back(kWeight, std::to_string(1 + object.amount / 50));
    return lines;
}

class PropertyLists {
public:
    explicit PropertyLists(Scene& scene) : scene_(scene) {}

    /// Announces a new revision when the object's lines have changed.
    void Revise(const SceneObject& object)
    {
        if (Refresh(object))
            scene_.Send(BeginPacket(PacketId::PropertyRevision).U32(object.serial).U32(lists_[object.serial].revision));
    }

    void Answer(Serial serial)
    {
        const SceneObject* object = scene_.Find(serial);
        if (object == nullptr)
            return;
        // An object that was never revised has no entry yet, so it is described here first. Lines
        // that changed unannounced go out under their new revision.
        Refresh(*object);
        ByteWriter packet = BeginPacket(PacketId::PropertyList).U16(1).U32(serial).U16(0).U32(lists_[serial].revision);
        for (const auto& [message, arguments] : lists_[serial].lines) {
            // The length is in bytes, two for each character: "25" gives 4. The loop below sends a
            // zero after each character, which makes UTF-16 with the low byte first.
            packet.U32(message).U16(2 * arguments.size());
            for (const char character : arguments)
                packet.U8(character).U8(0);
        }
        // A message number of zero ends the list.
        scene_.Send(packet.U32(0));
    }

private:
    struct List {
        Lines lines;
        std::uint32_t revision = 0;
    };

    // Describe gives at least the name, so a new, empty entry differs from it and becomes revision
    // 1. Equal lines leave the revision alone.
    bool Refresh(const SceneObject& object)
    {
        List& list = lists_[object.serial];
        Lines lines = Describe(scene_, object);
        if (lines == list.lines)
            return false;
        list = {std::move(lines), list.revision + 1};
        return true;
    }

    Scene& scene_;
    std::map<Serial, List> lists_;
};

} // namespace

void AddPropertyLists(Scene& scene)
{
    scene.hasPropertyLists = true;
    const auto lists = std::make_shared<PropertyLists>(scene);
    scene.OnUpdate([&scene, lists](SceneObject& object) {
        lists->Revise(object);
        // The holder's line with the number of its contents may have changed along with the
        // object.
        if (const SceneObject* holder = scene.Find(object.parent))
            lists->Revise(*holder);
    });
    scene.On(ExtendedCommand::PropertyInfo, [lists](PacketReader packet) { lists->Answer(packet.U32()); });
    scene.On(PacketId::PropertyList, [lists](PacketReader packet) {
        // A batch of serials, ended by a zero.
        while (const Serial serial = packet.U32())
            lists->Answer(serial);
    });
}

void AddEquipmentInfo(Scene& scene)
{
    scene.On(PacketId::SingleClick, [&scene](PacketReader packet) {
        // Both wrap around to the top of the range, 0xFFFFFFFF and 0xFFFFFFFD, and stand where a
        // message number would.
        constexpr std::uint32_t kEnd = -1u, kCrafterFollows = -3u;
        constexpr std::uint16_t kNoCount = 0xFFFF;
        constexpr std::string_view kSmith = "Tobin";
        const SceneObject* item = scene.Find(packet.U32());
        if (item == nullptr || GetGearLines(item->graphic).empty())
            return;
        ByteWriter info = BeginExtendedPacket(ExtendedCommand::PropertyInfo);
        info.U32(item->serial).U32(kFirstItemName + item->graphic);
        // The length is one more than the characters: 6 for "Tobin".
        info.U32(kCrafterFollows).U16(kSmith.size() + 1).Text(kSmith);
        scene.Send(info.U32(kExceptional).U16(kNoCount).U32(kCharges).U16(12).U32(kEnd));
    });
}
