/*
 * Steps nodes towards a target and plays timed sounds, once per Update call. A mover finds its
 * target, asks GetSpeed for a speed and moves by that speed times the time step, never past the
 * target. A sound controller checks its events against one of two clocks and marks itself dead
 * once none is left to play.
 */
#include "client3d/scene/scene_controllers.h"

#include "audio/sound/sound_effects.h"
#include "world/objects/world_objects.h"

namespace {

constexpr float kSmallestTimeStep = 0.0001F;
constexpr float kArrivedDistance = 0.00001F;

} // namespace

Vector3 CMoveController::GetTargetPosition() const
{
    return (follow != nullptr ? follow->GetPosition() : GetGoal()) + offset;
}

// The modes that use the distance overwrite the stored speed, so a later switch to Fixed keeps the
// last computed value. At distance 2, Linear gives 0.75 * 2 + 1.5 = 3 units per second.
float CMoveController::GetSpeed(float timeStep, float distance)
{
    switch (speedMode) {
    case MoveSpeedMode::Arrive:
        speed = distance / timeStep;
        break;
    case MoveSpeedMode::Linear:
        speed = 0.75F * distance + 1.5F;
        break;
    case MoveSpeedMode::Square:
        speed = 0.15F * distance * distance + 1.5F;
        break;
    case MoveSpeedMode::Fixed:
        break;
    }
    return speed;
}

void CMoveController::Update(SceneContext& context)
{
    CTransformNode* node = GetNode();
    const float dt = context.timeStep;
    if (node == nullptr || dt < kSmallestTimeStep)
        return;
    // Read before SetMatrix, so the step starts from the node's old position whatever the matrix
    // holds.
    const Vector3 current = node->GetPosition();
    if (follow != nullptr && followOrientation)
        node->SetMatrix(follow->GetMatrix());
    const Vector3 target = GetTargetPosition();
    const Vector3 towards = target - current;
    const float distance = Length(towards);
    if (distance < kArrivedDistance) {
        node->SetPosition(target);
        return;
    }
    const Vector3 step = Normalize(towards) * (GetSpeed(dt, distance) * dt);
    node->SetPosition(Length(step) >= distance ? target : current + step);
}

CSoundEventController::CSoundEventController(double startTime, Serial where, bool useModelClock)
    : start_(startTime), where_(where), useModelClock_(useModelClock)
{
}

bool CSoundEventController::AddEvent(float time, float interval, int soundId, bool repeats)
{
    if (count_ >= kMaxEvents)
        return false;
    events_[static_cast<std::size_t>(count_++)] = {time, interval, soundId, 0, repeats};
    return true;
}

void CSoundEventController::Update(SceneContext& context)
{
    const double now = useModelClock_ ? context.modelClock : context.time;
    bool allDone = true;
    for (int i = 0; i < count_; ++i) {
        Event& event = events_[static_cast<std::size_t>(i)];
        double due = event.time;
        // Repeats are timed from the first due time, so late frames add no drift: time 2, interval
        // 0.5 and three plays give 2 + 1.5 = 3.5 seconds after the start.
        if (event.fired > 0 && event.repeats)
            due = event.time + static_cast<double>(event.interval) * event.fired;
        if ((event.fired == 0 || event.repeats) && start_ + due < now) {
            const WorldObjects* world = WorldObjects::Find();
            const CTileObject* object = world != nullptr && where_ != 0 ? FindObjectBySerial(where_) : nullptr;
            if (object == nullptr && world != nullptr)
                object = world->player.get();
            const TilePos at = object != nullptr ? object->Position() : TilePos{};
            PlaySoundAt(event.soundId, at, 1.0F, kVariedSound);
            ++event.fired;
        }
        if (event.repeats || event.fired == 0)
            allDone = false;
    }
    // With no events this holds at once, so events must be added before the first Update.
    if (allDone)
        SetAlive(false);
}
