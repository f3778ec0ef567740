// Feeds packets, clicks and keys to a whole program, the one that the fuzzer's own file makes (see
// `MakeFuzzedProgram`). It writes its seeds to ./seeds.
//
// Starting the program takes as long as dozens of inputs, so one run of it takes many. ./last-run holds all of them as
// one input: that, and not the fuzzer's own crash file, is what repeats a finding.
#include <algorithm>

#include "base/text.h"
#include "fuzz/confinement.h"
#include "fuzz/step_mutator.h"
#include "fuzz/traffic.h"
#include "platform/files.h"
#include "sample_data/formats/output_file.h"

namespace {

constexpr int kInputsPerRun = 250;
constexpr const char* kRunFile = "last-run";
/// Account, shard and character.
constexpr int kLoginScreens = 3;
/// What a program that has lost its server is given to notice it.
constexpr Ticks kSettleTime = 50;

class PacketFuzzer {
public:
    explicit PacketFuzzer(const Traffic& traffic) : mutator(traffic)
    {
        for (std::size_t i = 0; i < traffic.seeds.size(); ++i)
            WriteOutputFile(Format("seeds/%zu", i), WriteSteps(traffic.seeds[i]));
    }

    void Play(Steps steps)
    {
        if (steps.empty())
            return;
        steps.push_back({Step::Kind::Wait});
        const bool starts = !program_ || !program_->CanPlay() || inputsLeft_ <= 0;
        if (starts)
            RemoveFile(OwnPathOf(kRunFile));
        if (!AppendToFile(OwnPathOf(kRunFile), WriteSteps(steps)))
            std::abort();

        const Confinement confinement;
        if (starts)
            Start(steps.front());
        --inputsLeft_;
        for (const Step& step : steps)
            PlayStep(*program_, step);
        if (!program_->CanPlay())
            program_->Wait(kSettleTime);
    }

    StepMutator mutator;

private:
    void Start(const Step& first)
    {
        program_.reset();
        program_ = MakeFuzzedProgram();
        if (first.kind == Step::Kind::StopLogin)
            program_->PassLoginScreens(1 + ByteReader(first.data).U8() % (kLoginScreens - 1));
        else
            program_->EnterTheWorld();
        inputsLeft_ = kInputsPerRun;
    }

    std::unique_ptr<FuzzedProgram> program_;
    int inputsLeft_ = 0;
};

/// Never destroyed: the program's own statics would go first.
PacketFuzzer& GetFuzzer()
{
    static PacketFuzzer& fuzzer = *new PacketFuzzer(RecordTraffic());
    return fuzzer;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    GetFuzzer();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    GetFuzzer().Play(ParseSteps({data, size}));
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    Steps steps = ParseSteps({data, size});
    GetFuzzer().mutator.Mutate(steps, seed);
    const Bytes input = WriteSteps(steps);
    return std::copy_n(input.begin(), std::min(input.size(), maxSize), data) - data;
}
