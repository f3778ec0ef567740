// The animations of bodies: their timing, the five file sets, and the frames of one group.
#pragma once

#include <optional>
#include <vector>

#include "base/geometry.h"
#include "base/ids.h"
#include "seam/data_file_store.h"

/// How many ticks a body takes for one step.
struct AnimInfo {
    std::int8_t walk = 4;
    std::int8_t run = 2;
};

struct AnimFiles : Singleton<AnimFiles> {
    AnimFiles();

    std::vector<AnimInfo> info;
    int nextSet = 0;
};

/// Reads animinfo.mul, and warns the player once when it has to be repaired.
void LoadAnimInfo();

/// The defaults for a body outside the table.
AnimInfo GetAnimInfo(int body);

struct AnimFilePair {
    DataFile index;
    DataFile data;
};
/// Set 0 is anim.mul; sets 1 to 4 are anim2.mul to anim5.mul. Any other number gives set 0.
AnimFilePair GetAnimFiles(int set);
bool IsAnimSetPresent(int set);

/// Sends the next lookup in anim.idx to that set. While the set's files are absent the choice stays and has no effect.
void SelectNextAnimFile(int set);

/// The files for a lookup in anim.idx. Uses up the choice of `SelectNextAnimFile`.
AnimFilePair TakeSelectedAnimFiles();

struct AnimFrameRecord {
    ByteSpan palette; ///< 256 colours.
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
