#include "fuzz/traffic.h"

#include <utility>

#include "client_support/played_client.h"
#include "net/packet_table.h"

namespace {

constexpr std::size_t kStepsPerSeed = 12;
constexpr int kAnswerPasses = 4;
constexpr int kExtendedCommandCount = 0x30;
constexpr std::size_t kBlankSize = 40;

void CollectSerials(Scene& scene, Serial parent, std::vector<Serial>& serials)
{
    for (const SceneObject* object : scene.ContentsOf(parent)) {
        serials.push_back(object->serial);
        CollectSerials(scene, object->serial, serials);
    }
}

class Recorder {
public:
    Recorder()
    {
        player_.server.onSent = [this](ByteSpan packet) { sent_.push_back(MakePacketStep(packet)); };
    }

    Traffic Record()
    {
        RecordLogin();
        CollectSerials(player_.GetScene(), 0, traffic_.serials);
        for (const Serial serial : traffic_.serials)
            RecordUse(serial);
        RecordCommands();
        return traffic_;
    }

private:
    void RecordLogin()
    {
        player_.LogIn();
        for (std::uint8_t screens = 1; screens < PlayedClient::kLoginScreens; ++screens) {
            Steps seed = {{Step::Kind::StopLogin, {screens}}};
            seed.insert(seed.end(), sent_.begin(), sent_.begin() + kStepsPerSeed);
            traffic_.seeds.push_back(seed);
        }
        KeepAnswers();
    }

    void RecordUse(Serial serial)
    {
        const Step use{Step::Kind::Use, ByteWriter(std::endian::big).U32(serial).Data()};
        PlayStep(player_, use);
        if (KeepAnswers())
            traffic_.seeds.push_back({use, {Step::Kind::Wait}, {Step::Kind::Click, {0, 128, 128}}});
    }

    void RecordCommands()
    {
        for (const auto& [word, command] : player_.GetScene().Commands()) {
            command.run("1");
            KeepAnswers();
            const std::string line = word + " 1\r";
            traffic_.seeds.push_back({{Step::Kind::Type, Bytes(line.begin(), line.end())}, {Step::Kind::Wait}});
        }
    }

    bool KeepAnswers()
    {
        for (int pass = 0; pass < kAnswerPasses; ++pass)
            player_.RunPass(0);
        const Steps answers = std::exchange(sent_, {});
        for (std::size_t i = 0; i < answers.size(); ++i) {
            if (i % kStepsPerSeed == 0)
                traffic_.seeds.emplace_back();
            traffic_.seeds.back().push_back(answers[i]);
        }
        return !answers.empty();
    }

    Steps sent_;
    Traffic traffic_;
    PlayedClient player_;
};

/// Most packets begin with a serial, so the blank ones begin with the player's.
Step MakeBlankPacket(ByteWriter start, Serial player)
{
    return {Step::Kind::Packet, start.U32(player).Zeros(kBlankSize).Data()};
}

} // namespace

Traffic RecordTraffic()
{
    Traffic traffic = Recorder().Record();
    const Serial player = traffic.serials.front();
    const ByteWriter empty(std::endian::big);
    for (std::size_t id = 0; id < kPacketIdCount; ++id)
        traffic.seeds.push_back({MakeBlankPacket(ByteWriter(empty).U8(id), player)});
    for (int command = 0; command < kExtendedCommandCount; ++command) {
        const ByteWriter start = ByteWriter(empty).U8(static_cast<int>(PacketId::Extended)).U16(command);
        traffic.seeds.push_back({MakeBlankPacket(start, player)});
    }
    for (const PacketId id : {PacketId::TileDataPatch, PacketId::ArtPatch, PacketId::MultiPatch, PacketId::SkillPatch})
        traffic.seeds.push_back(
            {{Step::Kind::Edit}, MakeBlankPacket(ByteWriter(empty).U8(static_cast<int>(id)), player)});
    return traffic;
}
