// Which animation a character model plays. The world asks for an action by its 2D number; a model plays the
// action of its own kind of body, riders ride by their mount's table, a mount follows its rider, and a character
// that has stopped moving falls back to standing idle. `MobileAnimator` keeps, for one model, what it plays.
#pragma once

#include <cstdint>

#include "base/ids.h"

/// The kind of body, as the mobile-type table classes it: 0 monster, 1 sea creature, 2 animal, 3 human, 4 other.
using BodyClass = int;

enum class ActionSet : std::uint8_t { Looping, Sustained, Stand, Move, Walk };

bool IsInActionSet(BodyClass modelClass, ActionSet set, int action);

/// What the held items of a human say about how it fights and stands.
struct HeldItems {
    int oneHandedAnimation = 0; ///< The tile data's animation id of the layer-1 item; 0 for none.
    bool hasTwoHanded = false;
    int twoHandedAnimation = 0;   ///< Of the layer-2 item.
    bool twoHandedGrasp3 = false; ///< The model manager holds the layer-2 item in grasp 3.
    /// Lights and a few tools do not change how one stands: whether layer 1 or 2 holds anything else.
    bool holdsCountingItem = false;
    bool countingItemGrasp3 = false;
};

/// An animal body shown by a monster model: its actions become the monster's.
int TranslateAnimalForMonster(int action);
/// A monster body shown by a human model.
int TranslateMonsterForHuman(int action, const HeldItems& held, bool warMode);
/// The body's action translated for the model that shows it.
int TranslateForModel(int action, BodyClass bodyClass, BodyClass modelClass, const HeldItems& held, bool warMode);

/// A riding action (23 to 29) of a rider on this mount (its item graphic or its body); other actions stay.
int TranslateRidingAction(int action, GraphicId mountGraphic, int mountBody);
/// What the mount's own model plays while its rider plays `riderAction`. `marked` is the mobile-type table's mark
/// of animals that move as monsters.
int GetMountModelAction(BodyClass mountClass, bool marked, int riderAction);

struct IdleContext {
    BodyClass modelClass = 3;
    bool mounted = false;
    GraphicId mountGraphic = 0;
    int mountBody = 0;
    bool warMode = false;
    HeldItems held;
};

/// The action that a model stands in while nothing else plays.
int SelectActionForBody(const IdleContext& context);

/// What the animator sees of its model each frame.
struct AnimatorInput {
    BodyClass modelClass = 3;
    int wanted = 0;    ///< Translated for the model.
    int idle = 0;      ///< Translated for the model.
    int requested = 0; ///< As the world asked for it, to tell whether it loops.
    bool isPlayer = false;
    int stepCounter = 0;
    bool stepInProgress = false;
    bool currentDone = false;
    double now = 0.0;            ///< The model clock, in seconds.
    double animationStart = 0.0; ///< When the current animation began on the model clock.
};

/// What the model is told to do this frame.
struct AnimatorCommand {
    bool start = false;
    int action = 0;
    bool loop = false;
    /// Set for a walk that resumes at its saved phase: the start time on the model clock.
    bool resume = false;
    double startTime = 0.0;
};

class MobileAnimator {
public:
    static constexpr double kBlendSeconds = 0.1;
    static constexpr double kStopDelay = 0.5;

    /// The model plays `idle` from its creation.
    void Begin(int idle);
    AnimatorCommand Update(const AnimatorInput& input);

    int Current() const { return current_; }
    int Previous() const { return previous_; }
    bool Looping() const { return looping_; }

private:
    AnimatorCommand Start(const AnimatorInput& input, int action, bool loop);

    int current_ = -1;
    int previous_ = -1;
    bool looping_ = true;
    bool animationSet_ = false;
    int lastCounter_ = 0;
    double counterTime_ = 0.0;
    bool counterSeen_ = false;
    /// A walk cycle's time into its loop when it gave way, so that it resumes in step.
    double walkPhase_ = 0.0;
    /// The move that gave way to idle, which is not started again until the mobile steps again.
    int stoppedMove_ = -1;
};
