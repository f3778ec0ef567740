// Controllers that animate nodes: moving a node towards a point or another node, and sounds at set times.
#pragma once

#include <array>
#include <cstdint>

#include "base/ids.h"
#include "client3d/scene/transform_node.h"

/// A controller that drives one node.
class CNodeController : public CSceneController {
public:
    virtual CTransformNode* GetNode() const { return node_; }
    virtual void SetNode(CTransformNode* node) { node_ = node; }

private:
    CTransformNode* node_ = nullptr;
};

/// How a mover's speed is chosen each frame.
enum class MoveSpeedMode : int {
    Arrive = 0, ///< Reach the target this frame.
    Fixed = 1,  ///< The stored speed.
    Linear = 2, ///< Faster the further the target.
    Square = 3, ///< Faster with the square of the distance.
};

/// Moves its node towards a goal point, or towards a node it follows, at a speed that may grow with the distance.
class CMoveController : public CNodeController {
public:
    void Update(SceneContext& context) override;
    /// The followed node's position, or the goal, plus the offset.
    virtual Vector3 GetTargetPosition() const;
    virtual Vector3 GetGoal() const { return goal; }
    /// Units per second.
    virtual float GetSpeed(float timeStep, float distance);

    const CTransformNode* follow = nullptr;
    Vector3 goal;
    /// The node takes the followed node's rotation too.
    bool followOrientation = false;
    Vector3 offset;
    MoveSpeedMode speedMode = MoveSpeedMode::Fixed;
    float speed = 1.0F;
};

/// Plays sounds at set times after its start, once or repeating, where a world object stands.
class CSoundEventController : public CSceneController {
public:
    static constexpr int kMaxEvents = 5;

    /// `where` places the sounds; 0 places them at the player.
    CSoundEventController(double startTime, Serial where, bool useModelClock);

    /// False when it holds five already.
    bool AddEvent(float time, float interval, int soundId, bool repeats);
    void Update(SceneContext& context) override;

private:
    struct Event {
        float time = 0;
        float interval = 0;
        int soundId = 0;
        int fired = 0;
        bool repeats = false;
    };

    double start_;
    Serial where_;
    bool useModelClock_;
    std::array<Event, kMaxEvents> events_{};
    int count_ = 0;
};
