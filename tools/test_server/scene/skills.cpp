// The player's skills, each of which gains a point when it is used.
#include <array>
#include <cstdlib>

#include "net/requests/text_requests.h"
#include "net/requests/world_requests.h"
#include "test_server/scene/features.h"

namespace {

// Ids run from 0 to one below this in the table. Values count ten to the point, so Practise adds
// 10.
constexpr int kSkillCount = 55;
constexpr int kCap = 1000;
constexpr int kListWithCaps = 2;
constexpr int kOthersListWithCaps = 3;
constexpr int kOneWithCap = 0xDF;

struct KnownSkill {
    int value = 0;
    int lock = 0;
};

using KnownSkills = std::array<KnownSkill, kSkillCount>;

// The second number is the value less a twentieth, in whole numbers: 1000 goes out as 950, and 10
// stays 10 because 10 / 20 is 0.
void Append(ByteWriter& packet, int id, const KnownSkill& skill)
{
    constexpr int kBonusShare = 20;
    packet.U16(id).U16(skill.value).U16(skill.value - skill.value / kBonusShare).U8(skill.lock).U16(kCap);
}

void SendSkills(Scene& scene, const KnownSkills& skills, int type = kListWithCaps)
{
    ByteWriter packet = BeginPacket(PacketId::Skills).U8(type);
    // The list counts its ids from 1, because the 0 after the loop ends it. Practise sends its
    // single skill with an id that counts from 0.
    for (int skill = 0; skill < kSkillCount; ++skill)
        Append(packet, skill + 1, skills[skill]);
    scene.Send(packet.U16(0));
}

void Practise(Scene& scene, KnownSkills& skills, int id)
{
    if (id < 0 || id >= kSkillCount)
        return;
    KnownSkill& skill = skills[id];
    if (skill.lock != 0)
        return scene.Tell("You learn nothing: that skill is not set to rise.");
    // The gain stops at the cap: 997 becomes 1000, not 1007. The packet goes out even when nothing
    // changed.
    skill.value = std::min(skill.value + 10, kCap);
    ByteWriter packet = BeginPacket(PacketId::Skills).U8(kOneWithCap);
    Append(packet, id, skill);
    scene.Send(packet);
}

} // namespace

void AddSkills(Scene& scene)
{
    // The handlers that need this table run after this function has returned, so each holds a
    // pointer that keeps it alive.
    const auto skills = std::make_shared<KnownSkills>();
    // One skill in three starts with a value, the rest at 0: skill 4 has 548, and skill 7 has 959
    // % 700 = 259.
    for (int skill = 0; skill < kSkillCount; ++skill)
        (*skills)[skill].value = skill % 3 == 1 ? skill * 137 % 700 : 0;

    scene.OnEnter([&scene, skills] { SendSkills(scene, *skills); });
    scene.OnCommand(".skills", "see somebody else's skills", [&scene](std::string_view) {
        KnownSkills masterly;
        masterly.fill({.value = kCap});
        SendSkills(scene, masterly, kOthersListWithCaps);
    });
    scene.On(PacketId::MobileQuery, [&scene, skills](PacketReader packet) {
        packet.Skip(4);
        if (MobileQuery{packet.U8()} == MobileQuery::Skills)
            SendSkills(scene, *skills);
    });
    scene.On(PacketId::Skills, [skills](PacketReader packet) {
        // An id past the end is ignored. With any lock but 0, Practise refuses the skill.
        if (const int skill = packet.U16(); skill < kSkillCount)
            (*skills)[skill].lock = packet.U8();
    });
    scene.On(PacketId::TextCommand, [&scene, skills](PacketReader packet) {
        if (TextCommand{packet.U8()} == TextCommand::UseSkill)
            Practise(scene, *skills, std::atoi(packet.Text().c_str()));
    });
}
