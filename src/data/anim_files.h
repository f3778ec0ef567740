// The animations of bodies: which of the five file sets holds a body, and the frames of one group.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "base/geometry.h"
#include "base/ids.h"
#include "seam/data_file_store.h"

/// Set 0 is anim.mul; sets 1 to 4 are anim2.mul to anim5.mul.
constexpr int kExtraAnimSetCount = 4;

/// How many frames of its walking or running animation a body shows per step.
struct AnimInfo {
    std::int8_t walk = 4;
    std::int8_t run = 2;
};

struct AnimFiles : Singleton<AnimFiles> {
    /// Runs `LoadBodyConversions` and `LoadAnimInfo`.
    AnimFiles();

    /// The client feature mask. Whoever changes the mask also stores it here.
    std::uint32_t featureMask = 0;

    std::vector<std::array<int, kExtraAnimSetCount>> conversions;
    std::vector<AnimInfo> info;
    int nextSet = 0;
};

/// Reads bodyconv.def; false when it is missing.
bool LoadBodyConversions();
/// Reads animinfo.mul, and warns the player once when it has to be repaired.
void LoadAnimInfo();

/// The defaults for a body outside the table.
AnimInfo GetAnimInfo(int body);

bool IsExtraAnimFileEnabled(int set);
/// The body's number in that extra set, or -1.
int GetBodyConversion(int body, int set);

struct ConvertedBody {
    int body = 0;
    int set = 0;
};
/// The first enabled extra set that holds the body; without one, the body itself in set 0.
ConvertedBody ConvertBody(int body);

/// Sends the next lookup in anim.idx to that set. While the set's files are absent the choice stays and has no effect.
void SelectNextAnimFile(int set);

struct AnimFilePair {
    DataFile index;
    DataFile data;
};
/// The files for a lookup in anim.idx. Uses up the choice of `SelectNextAnimFile`.
AnimFilePair TakeSelectedAnimFiles();

struct AnimFrameRecord {
    std::array<Pixel, 256> palette{};
    Point center;
    Size size;
    ByteSpan runs; ///< From the frame's first run to the end of its group.
};

/// The frames of one body, action and direction.
class AnimGroup {
public:
    explicit AnimGroup(ByteSpan record);

    /// 0 for a missing group. Never more than the record has offsets for.
    int FrameCount() const { return frameCount_; }
    /// None for a missing or cut frame.
    std::optional<AnimFrameRecord> Frame(int frame) const;

private:
    ByteSpan record_;
    int frameCount_ = 0;
};

/// Looks the group up in the set chosen by `SelectNextAnimFile`.
AnimGroup GetAnimGroup(int groupIndex);
