/*
 * Plays both the login server and the game server for one account. A client passes
 * CheckCredentials, gets the shard list, is relayed, passes the check again and gets the character
 * list. Choosing or creating a character then leads to Enter, which builds a scene for that link.
 * From there on, packets without a handler here go to that scene, and Step runs its timed steps.
 * The characters outlast the links, while a visit ends with its link or when another character
 * enters on it.
 */
#include "test_server/test_server.h"

#include "data/enabled_features.h"
#include "net/requests/fields.h"
#include "sample_data/catalog.h"
#include "test_server/scene/features.h"

namespace {

constexpr int kUnknownAccount = 0;
constexpr int kWrongPassword = 3;
constexpr int kNoSuchCharacter = 1;
constexpr int kWholeFeatureMask = 0x8000;
constexpr std::size_t kMarkerSize = 4;
constexpr std::size_t kLoginBlockSize = 30;

/// The client's city map has nine places. All of them lead to the same square.
constexpr const char* kStartingPlaces[] = {"The Square", "The Inn",    "The Shop", "The Cottage", "The Shore",
                                           "The Pier",   "The Bridge", "The Hill", "The Meadow"};

PacketBuffer BuildShardList()
{
    constexpr int kNextLoginKey = 0x5D;
    ByteWriter packet = BeginPacket(PacketId::ShardList).U8(kNextLoginKey).U16(std::size(kTestShards));
    // The id sets the load and the time zone: shard 0 is 10 percent full in zone 0, and shard 1 is
    // 40 percent full in zone 5. A fifth shard would pass 100 percent.
    for (std::size_t id = 0; id < std::size(kTestShards); ++id) {
        const std::size_t percentFull = 10 + 30 * id;
        const std::size_t timeZone = 5 * id;
        packet.U16(id).FixedText(kTestShards[id], 32).U8(percentFull).U8(timeZone).U32(kLoopbackAddress);
    }
    return packet;
}

} // namespace

TestServer::TestServer(std::uint16_t port, bool ciphered) : ScriptedServer(port, ciphered)
{
    characters[0] = {"Alder",
                     {.skinHue = SampleHue::kSkin,
                      .hairStyle = SampleArt::kShortHair,
                      .hairHue = SampleHue::kHair + 6,
                      .shirtHue = SampleHue::kBlue,
                      .pantsHue = SampleHue::kGrey}};

    On(PacketId::AccountLogin, [this](ClientLink& link, PacketReader packet) {
        if (CheckCredentials(link, packet))
            link.Send(BuildShardList());
    });
    // The choice is not read, since every shard leads to relayAddress.
    On(PacketId::SelectShard, [this](ClientLink& link, PacketReader) { Relay(link, relayAddress); });
    On(PacketId::GameServerLogin, [this](ClientLink& link, PacketReader packet) {
        packet.Skip(sizeof(std::uint32_t));
        if (CheckCredentials(link, packet))
            SendCharacterList(link);
    });
    On(PacketId::SelectCharacter, [this](ClientLink& link, PacketReader packet) {
        // The name is skipped along with the rest: the slot alone decides who enters.
        packet.Skip(kMarkerSize + kNameFieldWidth + kLoginBlockSize);
        Enter(link, packet.U32());
    });
    On(PacketId::CreateCharacter, [this](ClientLink& link, PacketReader packet) { CreateCharacter(link, packet); });
    On(PacketId::DeleteCharacter, [this](ClientLink& link, PacketReader packet) { DeleteCharacter(link, packet); });
    On(PacketId::KeepAlive, [](ClientLink& link, PacketReader) { link.Send(BeginPacket(PacketId::KeepAlive)); });
    On(PacketId::Logout, [](ClientLink& link, PacketReader) { link.Send(BeginPacket(PacketId::Logout).U8(1)); });
    On(PacketId::DisconnectNotice, [](ClientLink& link, PacketReader) { link.Close(); });
}

void TestServer::Step(int waitMs)
{
    ScriptedServer::Step(waitMs);
    for (const Visit& visit : visits_)
        visit.scene->RunTimedSteps();
}

void TestServer::OnUnhandledPacket(ClientLink& link, ByteSpan packet)
{
    // Since Enter ends an earlier visit, a link matches one scene at most. Until it has entered,
    // its packets are dropped here.
    for (const Visit& visit : visits_) {
        if (visit.link == &link)
            visit.scene->HandlePacket(packet);
    }
}

void TestServer::OnLinkClosed(ClientLink& link)
{
    std::erase_if(visits_, [&](const Visit& visit) { return visit.link == &link; });
}

bool TestServer::CheckCredentials(ClientLink& link, PacketReader& packet)
{
    // The account ignores case, the password does not. The fields are read in order, so the reader
    // must stand at the account name.
    const bool known = EqualsNoCase(packet.FixedText(kNameFieldWidth), kTestAccount);
    if (known && packet.FixedText(kNameFieldWidth) == kTestPassword)
        return true;
    link.Send(BeginPacket(PacketId::LoginDenied).U8(known ? kWrongPassword : kUnknownAccount));
    return false;
}

void TestServer::PutCharacters(ByteWriter& packet) const
{
    packet.U8(characters.size());
    // Free slots go out too, as empty names, so that a place in the list is also an index into
    // characters.
    for (const TestCharacter& character : characters)
        packet.FixedText(character.name, kNameFieldWidth).Zeros(kNameFieldWidth);
}

void TestServer::SendCharacterList(ClientLink& link) const
{
    // With the default mask this sends 0x803B.
    link.Send(BeginPacket(PacketId::FeatureFlags).U16(kWholeFeatureMask | featureMask));

    ByteWriter packet = BeginPacket(PacketId::CharacterList);
    PutCharacters(packet);
    packet.U8(std::size(kStartingPlaces));
    for (std::size_t index = 0; index < std::size(kStartingPlaces); ++index)
        packet.U8(index).FixedText("Saltmere", 31).FixedText(kStartingPlaces[index], 31);
    link.Send(packet.U32(characterListFlags));
}

void TestServer::CreateCharacter(ClientLink& link, PacketReader packet)
{
    constexpr std::size_t kBeforeName = 9;
    constexpr std::size_t kStatsAndSkills = 9;
    constexpr std::size_t kShardAndCity = 2;

    TestCharacter character;
    Appearance& looks = character.appearance;
    packet.Skip(kBeforeName);
    character.name = packet.FixedText(kNameFieldWidth);
    packet.Skip(kLoginBlockSize);
    looks.female = (packet.U8() & 1) != 0;
    packet.Skip(kStatsAndSkills);
    // The order of this list is the order of the fields in the packet.
    for (std::uint16_t* field : {&looks.skinHue, &looks.hairStyle, &looks.hairHue, &looks.beardStyle, &looks.beardHue})
        *field = packet.U16();
    packet.Skip(kShardAndCity);
    const std::size_t slot = packet.U32();
    packet.Skip(sizeof(std::uint32_t));
    looks.shirtHue = packet.U16();
    looks.pantsHue = packet.U16();

    // A slot out of range stores nothing, and Enter then refuses it with an error.
    if (slot < characters.size())
        characters[slot] = character;
    Enter(link, slot);
}

void TestServer::DeleteCharacter(ClientLink& link, PacketReader packet)
{
    packet.Skip(kNameFieldWidth);
    const std::size_t slot = packet.U32();
    // The range is tested first, or the name would be read past the end. An empty name marks a
    // free slot, with nothing to delete.
    if (slot >= characters.size() || characters[slot].name.empty()) {
        link.Send(BeginPacket(PacketId::DeleteResult).U8(kNoSuchCharacter));
        return;
    }
    characters[slot] = {};
    ByteWriter list = BeginPacket(PacketId::CharacterListUpdate);
    PutCharacters(list);
    link.Send(list);
}

void TestServer::Enter(ClientLink& link, std::size_t slot)
{
    if (slot >= characters.size() || characters[slot].name.empty()) {
        link.Send(BeginPacket(PacketId::LoginError).U8(kNoSuchCharacter));
        return;
    }
    OnLinkClosed(link); // A link has one character at a time.

    auto scene = std::make_unique<Scene>(link, nextPlayerSerial_++);
    AddPlayer(*scene, characters[slot].name, characters[slot].appearance);
    AddFeatures(*scene);
    if ((characterListFlags & static_cast<std::uint32_t>(CharacterListFlag::ObjectProperties)) != 0)
        AddPropertyLists(*scene);
    else
        AddEquipmentInfo(*scene);
    // Comes after the features, whose OnEnter steps have to be registered by now.
    scene->Enter();
    // The handlers hold references to the scene. Moving the unique_ptr leaves the scene itself
    // where it is, so they stay valid, even when visits_ grows.
    visits_.push_back({&link, std::move(scene)});
}
