/*
 * Collects records between `Begin` and `Play`, then runs each sequence one record at a time.
 * `Resume` starts records until one has to be waited for, and drops sequences that are over;
 * separate sequences do not wait for each other.
 */
#include "client2d/view/effects/effect_sequences.h"

#include "audio/sound/sound_effects.h"
#include "client2d/view/effects/effects.h"
#include "world/objects/world_objects.h"

bool EffectSequences::Begin()
{
    if (recording_)
        return false;
    recording_.emplace();
    return true;
}

bool EffectSequences::Record(const SequenceRecord& record)
{
    if (recording_)
        recording_->push_back(record);
    return recording_.has_value();
}

bool EffectSequences::Play(int repeatCount)
{
    if (!recording_)
        return false;
    // An empty recording is closed but not queued, since `Advance` reads a record without checking
    // that there is one.
    if (!recording_->empty())
        playing_.push_back({.records = std::move(*recording_), .runsLeft = repeatCount});
    // Moving the records out leaves the optional set; without the reset, `Begin` would keep
    // refusing.
    recording_.reset();
    Resume();
    return true;
}

void EffectSequences::OnActionEnded(const CMobile& mobile)
{
    for (Sequence& sequence : playing_) {
        if (sequence.actor == &mobile)
            sequence.actor = {};
    }
}

void EffectSequences::Resume()
{
    for (Sequence& sequence : playing_) {
        // Sounds and skipped records leave nothing to wait for, so several records can start in
        // one call.
        while (sequence.runsLeft > 0 && !sequence.IsWaiting())
            sequence.Advance();
    }
    std::erase_if(playing_, [](const Sequence& sequence) { return sequence.IsOver(); });
}

bool EffectSequences::Sequence::IsWaiting() const
{
    return effect || (actor && actor->action.running);
}

void EffectSequences::Sequence::Advance()
{
    // Otherwise a later action of the earlier record's mobile could hold up this sequence.
    actor = {};
    std::visit([this](const auto& record) { Start(record); }, records[next]);
    if (++next == records.size()) {
        next = 0;
        --runsLeft;
    }
}

void EffectSequences::Sequence::Start(const EffectRequest& request)
{
    // Serial 0 names no mobile, so such an end never counts as gone.
    const auto isGone = [](const EffectEnd& end) { return end.mobile != 0 && FindMobile(end.mobile) == nullptr; };
    const bool lacksSource = request.kind != EffectKind::Fixed && isGone(request.source);
    const bool lacksTarget = request.kind == EffectKind::Moving && isGone(request.target);
    if (!lacksSource && !lacksTarget)
        effect = StartEffect(request);
}

void EffectSequences::Sequence::Start(const ActionRecord& record)
{
    if (CMobile* mobile = FindMobile(record.mobile)) {
        mobile->StartAnimation(record.action);
        // Set after the start, so that an `OnActionEnded` for this mobile during that call cannot
        // clear it.
        actor = mobile;
    }
}

void EffectSequences::Sequence::Start(const SoundRecord& record)
{
    PlaySoundAt(record.soundId, record.position);
}
