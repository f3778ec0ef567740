// Feeds packets, clicks and keys to the whole program. It writes its seeds to ./seeds.
//
// Starting the program takes as long as dozens of inputs, so one run of it takes many. ./last-run holds all of them as
// one input: that, and not the fuzzer's own crash file, is what repeats a finding.
#include <algorithm>

#include "client_support/played_client.h"
#include "fuzz/confinement.h"
#include "fuzz/fuzzed_client.h"
#include "fuzz/step_mutator.h"
#include "platform/files.h"
#include "sample_data/formats/output_file.h"

namespace {

constexpr int kInputsPerRun = 250;
constexpr const char* kRunFile = "last-run";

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
        const bool starts = !player_ || !CanPlayOn(*player_) || inputsLeft_ <= 0;
        if (starts)
            RemoveFile(kRunFile);
        if (!AppendToFile(InFolderOf(kRunFile), WriteSteps(steps)))
            std::abort();

        const Confinement confinement;
        if (starts)
            Start(steps.front());
        --inputsLeft_;
        for (const Step& step : steps)
            PlayStep(*player_, step);
        if (!CanPlayOn(*player_))
            player_->Wait(2 * PlayedClient::kPassTime);
    }

    StepMutator mutator;

private:
    void Start(const Step& first)
    {
        player_.reset();
        player_ = std::make_unique<FuzzedClient>();
        // Only an edit server may patch these.
        for (const char* name :
             {"tiledata.mul", "artidx.mul", "art.mul", "multi.idx", "multi.mul", "skills.idx", "skills.mul"})
            player_->folder.Detach(name);
        if (first.kind == Step::Kind::StopLogin)
            player_->PassLoginScreens(1 + ByteReader(first.data).U8() % (PlayedClient::kLoginScreens - 1));
        else
            player_->LogIn();
        inputsLeft_ = kInputsPerRun;
    }

    std::unique_ptr<FuzzedClient> player_;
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
