/*
 * Translates between raw fuzzer input and steps, and plays steps on the running program. In the
 * input a step is a byte for its kind, a 16-bit size and that many bytes; ParseSteps accepts any
 * bytes and WriteSteps produces the same layout. A packet step holds the id and body without the
 * length, which is worked out again when the packet is framed. PlayStep reads the fields of a step
 * according to its kind, hands them to the program as packets or input events, and for most kinds
 * runs a pass so that they take effect.
 */
#include "fuzz/steps.h"

#include "net/network.h"
#include "net/packet_table.h"
#include "net/requests/world_requests.h"
#include "settings/server_settings.h"
#include "support/files/sample_folder.h"

namespace {

constexpr Ticks kWaitUnit = 100;
constexpr std::size_t kMaxTyped = 40;

Bytes FrameFields(ByteReader step)
{
    // The remainder keeps any byte within the packet table.
    const std::uint8_t id = step.U8() % kPacketIdCount;
    const PacketTableEntry entry = GetPacketTableEntry(PacketId{id});
    const ByteSpan body = step.TakeRest();
    ByteWriter packet(std::endian::big);
    packet.U8(id);
    // The length is taken from the actual body and includes the header, so changing the body
    // cannot make the two disagree.
    if (entry.isVariable)
        packet.U16(kVariableHeaderSize + body.size());
    Bytes bytes = packet.Append(body).Data();
    // A short body is filled up with zeros and a long one is cut. A fixed length of 0 leaves no
    // bytes, which PlayStep checks for.
    if (!entry.isVariable)
        bytes.resize(entry.fixedLength);
    return bytes;
}

/// Without a frame between the events, since drawing is what takes the time.
void PostClick(FuzzedProgram& program, Point at, MouseButton button)
{
    program.Post(MouseButtonEvent{button, true, at});
    program.Post(MouseButtonEvent{button, false, at});
}

void PlayMouseStep(FuzzedProgram& program, Step::Kind kind, ByteReader step)
{
    const Point at = program.ReadPlace(step);
    if (kind == Step::Kind::Drag)
        return program.Drag(at, program.ReadPlace(step));
    // One value in four, such as 1, 5 or 9, gives the right button.
    const MouseButton button = step.U8() % 4 == 1 ? MouseButton::Right : MouseButton::Left;
    program.MoveMouse(at);
    PostClick(program, at, button);
    // Both clicks are posted before the single pass below, so no time goes by between them.
    if (kind == Step::Kind::DoubleClick)
        PostClick(program, at, button);
    program.RunPass(program.passTime);
}

} // namespace

Steps ParseSteps(ByteSpan input)
{
    Steps steps;
    for (ByteReader reader(input); reader.Remaining() > 0;) {
        const auto kind = static_cast<Step::Kind>(reader.U8() % static_cast<int>(Step::Kind::Count));
        const std::size_t size = reader.U16();
        // A size larger than what is left takes the rest of the input.
        const ByteSpan data = reader.Take(std::min(size, reader.Remaining()));
        steps.push_back({kind, Bytes(data.begin(), data.end())});
        // A step whose size field was cut off has been added by now, and is the last one.
        if (!reader.Ok())
            break;
    }
    return steps;
}

// The size field has 16 bits, so the data of a step has to stay below 65536 bytes to be read back
// by ParseSteps.
Bytes WriteSteps(const Steps& steps)
{
    ByteWriter writer;
    for (const Step& step : steps)
        writer.U8(static_cast<int>(step.kind)).U16(step.data.size()).Append(step.data);
    return writer.Data();
}

Bytes FramePacket(const Step& step)
{
    return FrameFields(ByteReader(step.data, std::endian::big));
}

// The reverse of FramePacket: 1C 00 05 01 02 becomes 1C 01 02, and framing puts the length back.
// The packet must hold at least its full header.
Step MakePacketStep(ByteSpan packet)
{
    Step step{Step::Kind::Packet, {packet[0]}};
    const ByteSpan body = packet.subspan(GetPacketTableEntry(PacketId{packet[0]}).HeaderSize());
    step.data.insert(step.data.end(), body.begin(), body.end());
    return step;
}

void DetachEditedFiles(const SampleFolderCopy& folder)
{
    for (const char* name :
         {"tiledata.mul", "artidx.mul", "art.mul", "multi.idx", "multi.mul", "skills.idx", "skills.mul"})
        folder.Detach(name);
}

void PlayStep(FuzzedProgram& program, const Step& step)
{
    if (!program.CanPlay())
        return;
    ByteReader fields(step.data, std::endian::big);
    switch (step.kind) {
    case Step::Kind::Packet:
        if (const Bytes packet = FramePacket(step); !packet.empty())
            program.ReceivePacket(packet);
        program.RunPass(0);
        break;
    case Step::Kind::Wait:
        // A byte of 0 waits 100 ticks and one of 255 waits 25600.
        program.RunPass(kWaitUnit * (1 + fields.U8()));
        break;
    case Step::Kind::Click:
    case Step::Kind::DoubleClick:
    case Step::Kind::Drag:
        PlayMouseStep(program, step.kind, fields);
        break;
    case Step::Kind::Key: {
        const Key key{fields.U8()};
        const int modifiers = fields.U8();
        // The lowest three bits are the modifiers: 5 holds down Ctrl and Shift.
        program.PressKey(key,
                         {.ctrl = (modifiers & 1) != 0, .alt = (modifiers & 2) != 0, .shift = (modifiers & 4) != 0});
        break;
    }
    case Step::Kind::Type:
        for (const std::uint8_t unit : fields.Take(std::min(kMaxTyped, fields.Remaining()))) {
            // Such a key arrives twice, first as a key press and then as the character it types.
            if (IsAlsoTyped(Key{unit}))
                program.Post(KeyEvent{Key{unit}});
            program.Post(CharEvent{unit});
        }
        program.RunPass(program.passTime);
        break;
    case Step::Kind::Use:
        SendPacket(BuildDoubleClickPacket(fields.U32()));
        program.RunPass(0);
        program.RunPass(0);
        break;
    case Step::Kind::Edit:
        // With the loopback address, a connection to this server stays on the machine.
        ServerSettings::Get().editServer.ip = kLoopbackAddress;
        break;
    // StopLogin does nothing when played here. Count cannot come out of ParseSteps, which takes
    // the kind modulo it.
    case Step::Kind::StopLogin:
    case Step::Kind::Count:
        break;
    }
}
