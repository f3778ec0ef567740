// Changes inputs step by step and field by field. Blind changes would break the framing and miss every live serial.
#pragma once

#include <random>

#include "fuzz/traffic.h"

class StepMutator {
public:
    explicit StepMutator(const Traffic& traffic);

    void Mutate(Steps& steps, unsigned seed);

private:
    std::size_t Below(std::size_t limit) { return random_() % limit; }
    template <class Range>
    const auto& Pick(const Range& range)
    {
        return range[Below(std::size(range))];
    }

    void ChangeOrder(Steps& steps);
    void ChangeStep(Step& step);
    void PutSerial(Bytes& data);
    Step MakeGesture();

    std::vector<Steps> seeds_;
    std::vector<Steps> packetsByKind_; ///< So that a rare packet is picked as often as a common one.
    std::vector<Serial> serials_;
    std::minstd_rand random_;
};
