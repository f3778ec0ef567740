/*
 * Plays one session against the test server and turns each packet the server sends into a step, so
 * that the seeds are real traffic cut into short runs. Login comes first, because the objects and
 * the commands are read from the scene it fills. Blank packets for every id are added next, and
 * the variants of the choice fields last, since those are copied from seeds already in the list.
 */
#include "fuzz/traffic.h"

#include <algorithm>
#include <utility>

#include "fuzz/fuzzed_client.h"
#include "net/packet_table.h"

namespace {

constexpr std::size_t kStepsPerSeed = 12;
constexpr int kAnswerPasses = 4;
constexpr int kExtendedCommandCount = 0x30;
constexpr std::size_t kBlankSize = 40;

// Depth first, each object ahead of its contents, so the first serial is that of the first object
// directly under the given parent.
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
        // Set before the login starts, so that its packets are caught too. They pile up in sent_
        // until KeepAnswers takes them.
        program_.client.server.onSent = [this](ByteSpan packet) { sent_.push_back(MakePacketStep(packet)); };
    }

    Traffic Record()
    {
        RecordLogin();
        CollectSerials(program_.client.GetScene(), 0, traffic_.serials);
        // This loop runs over serials gathered beforehand: objects that appear through a
        // double-click are not used in turn.
        for (const Serial serial : traffic_.serials)
            RecordUse(serial);
        RecordCommands();
        return traffic_;
    }

private:
    void RecordLogin()
    {
        program_.EnterTheWorld();
        for (std::uint8_t screens = 1; screens < PlayedClient::kLoginScreens; ++screens) {
            Steps seed = {{Step::Kind::StopLogin, {screens}}};
            // Needs at least kStepsPerSeed packets from the login. Each of these seeds stops at
            // another login screen and meets the same first packets there.
            seed.insert(seed.end(), sent_.begin(), sent_.begin() + kStepsPerSeed);
            traffic_.seeds.push_back(seed);
        }
        // Only now, because it empties sent_, from which the seeds above are copied.
        KeepAnswers();
    }

    void RecordUse(Serial serial)
    {
        const Step use{Step::Kind::Use, ByteWriter(std::endian::big).U32(serial).Data()};
        PlayStep(program_, use);
        // An object that brings no packet gets no seed. The click lands in the middle of the front
        // window, 128 of 256 each way, and its missing button field reads as 0.
        if (KeepAnswers())
            traffic_.seeds.push_back({use, {Step::Kind::Wait}, {Step::Kind::Click, {0, 128, 128}}});
    }

    void RecordCommands()
    {
        for (const auto& [word, command] : program_.client.GetScene().Commands()) {
            command.run("1");
            KeepAnswers();
            const std::string line = word + " 1\r";
            traffic_.seeds.push_back({{Step::Kind::Type, Bytes(line.begin(), line.end())}, {Step::Kind::Wait}});
        }
    }

    // Runs passes on a standing clock so that answers can arrive, then files them as seeds and
    // empties sent_ for the next recording. False if nothing came.
    bool KeepAnswers()
    {
        for (int pass = 0; pass < kAnswerPasses; ++pass)
            program_.RunPass(0);
        const Steps answers = std::exchange(sent_, {});
        for (std::size_t i = 0; i < answers.size(); ++i) {
            // Opens a seed at 0, 12, 24 and so on: 30 answers become seeds of 12, 12 and 6.
            if (i % kStepsPerSeed == 0)
                traffic_.seeds.emplace_back();
            traffic_.seeds.back().push_back(answers[i]);
        }
        return !answers.empty();
    }

    Steps sent_;
    Traffic traffic_;
    // Declared last and so destroyed first, while the list that its callback fills still exists.
    ClientUnderFuzz program_;
};

/// A field near the start of a packet that chooses what the rest means, and values that the handlers tell apart. A
/// fuzzer seldom guesses them, and the test server does not send them all.
struct ChoiceField {
    PacketId id;
    int command = -1;       ///< Of an extended packet.
    std::size_t offset = 0; ///< In the step's data, which begins with the id.
    std::size_t width = 1;
    std::vector<std::uint32_t> values;
};

const ChoiceField kChoiceFields[] = {
    {PacketId::SecureTrade, -1, 1, 1, {1, 2}},
    {PacketId::BulletinBoard, -1, 1, 1, {0, 1, 2}},
    {PacketId::Skills, -1, 1, 1, {0, 1, 2, 3, 0xDF, 0xFE, 0xFF}},
    {PacketId::Extended, static_cast<int>(ExtendedCommand::Party), 3, 1, {1, 2, 3, 4, 5, 7}},
    {PacketId::Mahjong, -1, 5, 2, {1, 2, 3, 4, 5}},
    {PacketId::AbilityUpdate, -1, 7, 2, {1, 2}},
    {PacketId::TransferLog, -1, 1, 4, {187}},
    {PacketId::StatusAttributes, -1, 5, 2, {1, 3}},
    {PacketId::StatusAttributeUpdate, -1, 5, 2, {1, 3}},
};

bool IsOfKind(const Step& step, const ChoiceField& field)
{
    ByteReader packet(step.data, std::endian::big);
    // The order of the tests matters: the id must be read before the command that follows it. The
    // data holds no length between them.
    return step.kind == Step::Kind::Packet && PacketId{packet.U8()} == field.id &&
           (field.command < 0 || packet.U16() == field.command);
}

/// The first seed that has such a packet, with a copy of its last one for each value: what came before still holds.
void AddChoices(std::vector<Steps>& seeds, const ChoiceField& field)
{
    const auto seed = std::ranges::find_if(seeds, [&field](const Steps& steps) {
        return std::ranges::any_of(steps, [&field](const Step& step) { return IsOfKind(step, field); });
    });
    if (seed == seeds.end())
        return;
    // Both are copies, because adding to seeds may move its elements and leave the iterator
    // dangling.
    const Step last = *std::ranges::find_if(seed->rbegin(), seed->rend(),
                                            [&field](const Step& step) { return IsOfKind(step, field); });
    const Steps before = *seed;
    for (const std::uint32_t value : field.values) {
        Step choice = last;
        choice.data.resize(std::max(choice.data.size(), field.offset + field.width));
        // Highest byte first: 187 in four bytes is written as 0, 0, 0, 187.
        for (std::size_t i = 0; i < field.width; ++i)
            choice.data[field.offset + i] = static_cast<std::uint8_t>(value >> 8 * (field.width - 1 - i));
        seeds.push_back(before);
        seeds.back().push_back(choice);
    }
}

/// Most packets begin with a serial, so the blank ones begin with the player's.
Step MakeBlankPacket(ByteWriter start, Serial player)
{
    return {Step::Kind::Packet, start.U32(player).Zeros(kBlankSize).Data()};
}

} // namespace

Traffic RecordTraffic()
{
    Traffic traffic = Recorder().Record();
    // Relies on the scene listing the player first, and on its not being empty.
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
    for (const ChoiceField& field : kChoiceFields)
        AddChoices(traffic.seeds, field);
    return traffic;
}
