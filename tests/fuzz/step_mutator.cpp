/*
 * Changes a list of steps while keeping it a list of whole steps. The constructor copies the
 * recorded traffic and sorts its packets by kind; Mutate then makes a few random changes, each
 * either to the order of the steps or to the bytes of one step. All choices draw from one
 * generator that Mutate seeds anew, so the same steps and seed give the same result as long as the
 * byte mutator called for some changes does too.
 */
#include "fuzz/step_mutator.h"

#include <algorithm>
#include <map>

#include "net/packet_id.h"

// Supplied by libFuzzer. It changes the bytes in place, may lengthen them up to the maximum, and
// returns the new size.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

constexpr std::size_t kMaxSteps = 24;
constexpr std::size_t kMaxGrowth = 64;
constexpr std::size_t kMaxChanges = 6;
constexpr std::size_t kGestureSize = 6;

constexpr std::uint32_t kEdgeValues[] = {0,      1,      0x7F,   0x80,    0xFF,       0x3FFF,     0x4000,
                                         0x7FFF, 0x8000, 0xFFFF, 0x10000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};
constexpr std::string_view kEdgeNumbers[] = {"-1", "0", "65536", "99999999", "2147483647", "-2147483648"};

/// Big-endian, and as much of it as fits.
void Overwrite(Bytes& data, std::size_t offset, std::uint32_t value, std::size_t width)
{
    // The high bytes go first: 0x1234 in a width of 4 is written as 00 00 12 34, and in a width of
    // 1 as 34. At the end of the data the low bytes are the ones dropped.
    for (std::size_t i = 0; i < width && offset + i < data.size(); ++i)
        data[offset + i] = static_cast<std::uint8_t>(value >> 8 * (width - 1 - i));
}

bool IsDigit(std::uint8_t c)
{
    return c >= '0' && c <= '9';
}

// Replaces the first run of digits at or after the offset. An offset inside a number keeps the
// digits before it: "x=1234" from offset 3 with "-1" becomes "x=1-1". Without digits the number is
// appended.
void ReplaceNumber(Bytes& data, std::size_t from, std::string_view number)
{
    const auto first = std::find_if(data.begin() + static_cast<std::ptrdiff_t>(from), data.end(), IsDigit);
    data.insert(data.erase(first, std::find_if_not(first, data.end(), IsDigit)), number.begin(), number.end());
}

} // namespace

StepMutator::StepMutator(const Traffic& traffic) : seeds_(traffic.seeds), serials_(traffic.serials)
{
    std::map<std::pair<int, int>, Steps> byKind;
    for (const Steps& seed : seeds_) {
        for (const Step& step : seed) {
            ByteReader packet(step.data, std::endian::big);
            const std::uint8_t id = packet.U8();
            // Extended packets share one id, so the 16-bit field after it tells their kinds apart.
            // It follows the id directly because a step holds no length field.
            if (step.kind == Step::Kind::Packet)
                byKind[{id, PacketId{id} == PacketId::Extended ? packet.U16() : 0}].push_back(step);
        }
    }
    for (const auto& [kind, packets] : byKind)
        packetsByKind_.push_back(packets);
}

void StepMutator::Mutate(Steps& steps, unsigned seed)
{
    random_.seed(seed);
    for (std::size_t changes = 1 + Below(kMaxChanges); changes > 0; --changes) {
        // An empty list has to take this branch, since picking a step from it would divide by zero
        // in Below.
        if (steps.empty() || Below(3) == 0)
            ChangeOrder(steps);
        else
            ChangeStep(steps[Below(steps.size())]);
    }
    // Inserting a whole seed can carry the list past the limit, so it is cut once at the end.
    steps.resize(std::min(steps.size(), kMaxSteps));
}

void StepMutator::ChangeOrder(Steps& steps)
{
    // One past the last step is allowed, so that steps can be added at the end.
    const auto at = steps.begin() + static_cast<std::ptrdiff_t>(Below(steps.size() + 1));
    switch (Below(8)) {
    case 0:
        steps.insert(at, MakeGesture());
        break;
    case 1: {
        const Steps& seed = Pick(seeds_);
        steps.insert(at, seed.begin(), seed.end());
        break;
    }
    case 2:
        // The step is copied first, because Pick returns a reference into the very list that is
        // about to grow.
        if (!steps.empty())
            steps.insert(at, Step(Pick(steps)));
        break;
    case 3:
    case 4:
        if (at != steps.end())
            steps.erase(at);
        break;
    default:
        ChangeStep(*steps.insert(at, Pick(Pick(packetsByKind_))));
    }
}

void StepMutator::ChangeStep(Step& step)
{
    Bytes& data = step.data;
    // The code below needs at least one byte after a packet's id, or Below would get a limit of 0.
    if (data.size() < 2) {
        data.push_back(static_cast<std::uint8_t>(random_()));
        return;
    }
    // A packet keeps its id, and the fields that decide the most come first.
    const std::size_t first = step.kind == Step::Kind::Packet ? 1 : 0;
    const std::size_t size = data.size() - first;
    // Half the time every offset is equally likely, and half the time a random limit favors the
    // front. Of ten bytes the first is chosen about 20% of the time, not 10%.
    const std::size_t offset = first + Below(Below(2) == 0 ? size : 1 + Below(size));
    switch (Below(8)) {
    case 0:
    case 1:
        PutSerial(data);
        break;
    case 2:
        Overwrite(data, offset, Pick(kEdgeValues), 1 << Below(3));
        break;
    case 3:
        data[offset] = static_cast<std::uint8_t>(Below(Below(2) == 0 ? 8 : 256));
        break;
    case 4:
        ReplaceNumber(data, offset, Pick(kEdgeNumbers));
        break;
    default:
        // The room has to exist before the call, which may write that far. The second resize then
        // keeps just what it returned.
        data.resize(data.size() + kMaxGrowth);
        data.resize(first + LLVMFuzzerMutate(data.data() + first, size, size + kMaxGrowth));
    }
}

/// Mostly in the place of another one.
void StepMutator::PutSerial(Bytes& data)
{
    // Places that already hold a known serial join these two, so the more of them the data has,
    // the likelier one is replaced.
    std::vector<std::size_t> places = {1, Below(data.size())};
    for (std::size_t offset = 0; offset < data.size(); ++offset) {
        const Serial value = ByteReader(ByteSpan(data).subspan(offset), std::endian::big).U32();
        if (std::ranges::find(serials_, value) != serials_.end())
            places.push_back(offset);
    }
    // The first serial gets an extra quarter of the picks. The list must not be empty.
    Overwrite(data, Pick(places), Below(4) == 0 ? serials_.front() : Pick(serials_), sizeof(Serial));
}

Step StepMutator::MakeGesture()
{
    using enum Step::Kind;
    // Repeats are weights: a plain click comes up three times in eight.
    constexpr Step::Kind kGestures[] = {Wait, Click, Click, Click, DoubleClick, Drag, Key, Type};
    Step step{Pick(kGestures), Bytes(kGestureSize)};
    std::ranges::generate(step.data, [this] { return static_cast<std::uint8_t>(random_()); });
    // The first byte of a key step is the key itself, so it stays random.
    if (step.kind != Key && Below(2) == 0)
        step.data[0] = 0; // The front window, which the packets before have most likely opened.
    return step;
}
