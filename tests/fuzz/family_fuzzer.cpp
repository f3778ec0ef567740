// Feeds the packets of one family to the handlers, in a core that lives on between inputs, with a pass of its loop
// after each input. The family is the build's (`kFuzzedName`), the side that receives them the host's file (see
// `MakeFamilyHost`). It writes its seeds to ./seeds, from the test server's traffic, which the first fuzzer to start
// records into ../../traffic for all the others.
//
// The core is made afresh every so many inputs; ./last-run holds all of them since, as one input: that, and not the
// fuzzer's own crash file, is what repeats a finding.
#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "base/byte_writer.h"
#include "base/text.h"
#include "fuzz/confinement.h"
#include "fuzz/family_host.h"
#include "fuzz/fuzzed_name.h"
#include "fuzz/packet_families.h"
#include "fuzz/traffic.h"
#include "platform/files.h"
#include "sample_data/formats/output_file.h"

namespace {

constexpr const char* kRunFile = "last-run";
constexpr const char* kTrafficFile = "../../traffic";

Bytes WriteTraffic(const Traffic& traffic)
{
    ByteWriter file(std::endian::big);
    for (const Steps& seed : traffic.seeds) {
        const Bytes steps = WriteSteps(seed);
        file.U32(steps.size()).Append(steps);
    }
    return file.Data();
}

/// Recorded once for every fuzzer of a run: it takes a whole client.
std::vector<Steps> ReadTraffic()
{
    if (!std::filesystem::exists(kTrafficFile)) {
        const std::string scratch = Format("%s.%d", kTrafficFile, getpid());
        WriteOutputFile(scratch, WriteTraffic(RecordTraffic()));
        std::filesystem::rename(scratch, kTrafficFile);
    }
    std::ifstream stream(kTrafficFile, std::ios::binary);
    const Bytes file{std::istreambuf_iterator<char>(stream), {}};
    std::vector<Steps> seeds;
    for (ByteReader reader(file, std::endian::big); !reader.AtEnd() && reader.Ok();)
        seeds.push_back(ParseSteps(reader.Take(reader.U32())));
    return seeds;
}

class FamilyFuzzer {
public:
    FamilyFuzzer() : packets_(FindPacketFamily(kFuzzedName))
    {
        for (int count = 0; const Steps& steps : ReadTraffic()) {
            Bytes seed;
            for (const Step& step : steps) {
                const std::optional<Bytes> record =
                    step.kind == Step::Kind::Packet ? packets_.Unframe(FramePacket(step)) : packets_.PassRecord();
                if (record)
                    seed.insert(seed.end(), record->begin(), record->end());
            }
            if (std::ranges::any_of(steps, [this](const Step& step) {
                    return step.kind == Step::Kind::Packet && packets_.Unframe(FramePacket(step));
                }))
                WriteOutputFile(Format("seeds/%d", ++count), seed);
        }
    }

    void Receive(ByteSpan input)
    {
        FamilyPackets::Framed framed = packets_.Frame(input);
        if (framed.packets.empty())
            return;
        framed.packets.emplace_back();
        const Bytes pass = packets_.PassRecord();
        framed.input.insert(framed.input.end(), pass.begin(), pass.end());

        const bool starts = !host_ || inputsLeft_ <= 0;
        if (starts)
            RemoveFile(OwnPathOf(kRunFile));
        if (!AppendToFile(OwnPathOf(kRunFile), framed.input))
            std::abort();

        const Confinement confinement;
        if (starts) {
            host_.reset();
            host_ = MakeFamilyHost();
            inputsLeft_ = host_->InputsPerCore();
        }
        --inputsLeft_;
        for (const Bytes& packet : framed.packets) {
            if (packet.empty())
                host_->Pass();
            else
                host_->Receive(packet);
        }
        host_->CloseWindows();
    }

private:
    FamilyPackets packets_;
    std::unique_ptr<FamilyHost> host_;
    int inputsLeft_ = 0;
};

/// Never destroyed: the program's own statics would go first.
FamilyFuzzer& GetFuzzer()
{
    static FamilyFuzzer& fuzzer = *new FamilyFuzzer;
    return fuzzer;
}

} // namespace

EditableFolder::EditableFolder()
{
    DetachEditedFiles(folder);
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    GetFuzzer();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    GetFuzzer().Receive({data, size});
    return 0;
}
