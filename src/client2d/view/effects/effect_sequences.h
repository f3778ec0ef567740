// Shows that the server scripts: effects, actions and sounds that are recorded first and then play one after another.
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "base/singleton.h"
#include "base/weak_handle.h"
#include "seam/world_presenter.h"
#include "world/objects/action_animation.h"

struct ActionRecord {
    Serial mobile = 0;
    ActionAnimation action;
};

struct SoundRecord {
    int soundId = 0;
    TilePos position;
};

using SequenceRecord = std::variant<EffectRequest, ActionRecord, SoundRecord>;
using SequenceRecords = std::vector<SequenceRecord>;

/// A sequence goes on only from `Resume`, never from the end of an effect or an action. So nothing starts while a
/// mobile is half way through stopping or being destroyed.
class EffectSequences : public Singleton<EffectSequences> {
public:
    /// False when one is open already.
    bool Begin();
    /// False, and nothing is kept, when none is open.
    bool Record(const SequenceRecord& record);
    /// Closes the open sequence and starts it. False when none is open.
    bool Play(int repeatCount);

    void OnActionEnded(const CMobile& mobile);
    /// Hands on every sequence whose record is over. Records that name a mobile which has gone are skipped.
    void Resume();

private:
    struct Sequence {
        bool IsWaiting() const;
        bool IsOver() const { return runsLeft <= 0 && !IsWaiting(); }
        void Advance();
        void Start(const EffectRequest& request);
        void Start(const ActionRecord& record);
        void Start(const SoundRecord& record);

        SequenceRecords records;
        int runsLeft = 0;
        std::size_t next = 0;
        WeakHandle<CDrawable> effect;
        WeakHandle<CMobile> actor;
    };

    std::optional<SequenceRecords> recording_;
    std::vector<Sequence> playing_;
};
