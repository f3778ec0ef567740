#include "fuzz/packet_families.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "base/byte_writer.h"
#include "net/packet_table.h"
#include "session/handlers/handlers.h"

namespace {

constexpr PacketFamily kFamilies[] = {
    {"help", RegisterHelpHandlers},
    {"documents", RegisterDocumentHandlers},
    {"questions", RegisterQuestionHandlers},
    {"notices", RegisterNoticeHandlers},
    {"surroundings", RegisterSurroundingsHandlers},
    {"data-patches", RegisterDataPatchHandlers},
    {"transfer-log", RegisterTransferLogHandlers},
    {"login", RegisterLoginHandlers},
    {"login-lists", RegisterLoginListHandlers},
    {"login-refusals", RegisterLoginRefusalHandlers},
    {"items", RegisterItemHandlers},
    {"targeting", RegisterTargetingHandlers},
    {"commerce", RegisterCommerceHandlers},
    {"paperdolls", RegisterPaperdollHandlers},
    {"mobiles", RegisterMobileHandlers},
    {"messages", RegisterMessageHandlers},
    {"party", RegisterPartyHandlers},
    {"chat", RegisterChatHandlers},
    {"mahjong", RegisterMahjongHandlers},
    {"status", RegisterStatusHandlers},
    {"combat", RegisterCombatHandlers},
    {"effects", RegisterEffectHandlers},
    {"hud", RegisterHudHandlers},
    {"travel", RegisterTravelHandlers},
    {"houses", RegisterHouseHandlers},
    {"server-gumps", RegisterServerGumpHandlers},
};

} // namespace

const PacketFamily& FindPacketFamily(std::string_view name)
{
    const auto found = std::ranges::find(kFamilies, name, &PacketFamily::name);
    if (found == std::end(kFamilies))
        throw std::invalid_argument("no packet family " + std::string(name));
    return *found;
}

FamilyPackets::FamilyPackets(const PacketFamily& family)
{
    // Made before the core, which owns the program's one dispatcher.
    PacketDispatcher dispatcher;
    family.registerHandlers(dispatcher);
    for (const PacketId id : dispatcher.HandledPackets())
        choices_.push_back({id});
    for (const ExtendedCommand command : dispatcher.HandledCommands())
        choices_.push_back({PacketId::Extended, static_cast<int>(command)});
}

Bytes FamilyPackets::PassRecord() const
{
    return ByteWriter(std::endian::big).U8(choices_.size()).U16(0).Data();
}

/// By hand rather than with the program's readers and writers, whose coverage would steer the fuzzer.
FamilyPackets::Framed FamilyPackets::Frame(ByteSpan input) const
{
    Framed framed;
    framed.input.reserve(input.size());
    std::size_t at = 0;
    while (at < input.size()) {
        const std::uint8_t number = input[at];
        const std::size_t claimed = at + 2 < input.size() ? input[at + 1] << 8 | input[at + 2] : 0;
        const ByteSpan body = input.subspan(std::min(at + 3, input.size()))
                                  .first(std::min(claimed, input.size() - std::min(at + 3, input.size())));
        at += 3 + body.size();
        framed.input.insert(framed.input.end(), {number, static_cast<std::uint8_t>(body.size() >> 8),
                                                 static_cast<std::uint8_t>(body.size())});
        framed.input.insert(framed.input.end(), body.begin(), body.end());
        if (number % (choices_.size() + 1) == choices_.size()) {
            framed.packets.emplace_back();
            continue;
        }
        const Choice& choice = choices_[number % (choices_.size() + 1)];
        const PacketTableEntry entry = GetPacketTableEntry(choice.id);
        Bytes& packet = framed.packets.emplace_back();
        packet.reserve(5 + body.size());
        packet.push_back(static_cast<std::uint8_t>(choice.id));
        if (entry.isVariable)
            packet.insert(packet.end(), {0, 0});
        if (choice.command >= 0)
            packet.insert(packet.end(),
                          {static_cast<std::uint8_t>(choice.command >> 8), static_cast<std::uint8_t>(choice.command)});
        packet.insert(packet.end(), body.begin(), body.end());
        if (entry.isVariable) {
            packet.resize(std::min(packet.size(), kMaxPacketLength));
            packet[1] = static_cast<std::uint8_t>(packet.size() >> 8);
            packet[2] = static_cast<std::uint8_t>(packet.size());
        } else {
            packet.resize(std::max<std::size_t>(entry.fixedLength, 1));
        }
    }
    return framed;
}

std::optional<Bytes> FamilyPackets::Unframe(ByteSpan packet) const
{
    ByteReader reader(packet, std::endian::big);
    const auto id = PacketId{reader.U8()};
    const PacketTableEntry entry = GetPacketTableEntry(id);
    if (entry.isVariable)
        reader.U16();
    const int command = id == PacketId::Extended ? reader.U16() : -1;
    const auto found = std::ranges::find_if(
        choices_, [id, command](const Choice& choice) { return choice.id == id && choice.command == command; });
    if (!reader.Ok() || found == choices_.end())
        return std::nullopt;
    const ByteSpan body = reader.TakeRest();
    return ByteWriter(std::endian::big).U8(found - choices_.begin()).U16(body.size()).Append(body).Data();
}
