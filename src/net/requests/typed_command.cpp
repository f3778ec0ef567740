/*
 * Writes a command packet whose arguments each go out as a type byte and a value. `std::visit`
 * picks the `Write` overload for the type that the variant holds, and one terminator byte closes
 * the list.
 */
#include "net/requests/typed_command.h"

#include "seam/program_traits.h"

namespace {

enum ArgumentType { kNumber = 0, kText = 2, kPosition = 3 };

void Write(ByteWriter& packet, int number)
{
    packet.U8(kNumber).U32(number);
}

void Write(ByteWriter& packet, std::u16string_view text)
{
    // The length counts UTF-16 units, not bytes: "Hi" sends 2 and then four bytes.
    packet.U8(kText).U16(std::ssize(text)).WideUnits(text, std::endian::big);
}

void Write(ByteWriter& packet, TilePos position)
{
    packet.U8(kPosition).U16(position.x).U16(position.y).U8(position.z);
}

} // namespace

PacketBuffer BuildTypedCommandPacket(Serial serial, std::uint16_t command,
                                     std::initializer_list<TypedArgument> arguments)
{
    ByteWriter packet = BeginPacket(PacketId::TypedCommand);
    packet.U32(serial).U16(command);
    for (const TypedArgument& argument : arguments)
        std::visit([&](const auto& value) { Write(packet, value); }, argument);
    return packet.U8(ProgramTraits::Get().designCommandTerminator);
}
