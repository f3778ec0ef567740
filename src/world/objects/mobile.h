// A creature or character: anything whose serial lacks the item bit.
#pragma once

#include <array>
#include <vector>

#include "world/objects/action_animation.h"
#include "world/objects/container.h"
#include "world/objects/layer.h"
#include "world/status/vitals.h"

/// Added to a mobile's serial when its death starts, so that the server can reuse the serial at once.
constexpr Serial kDyingSerialBit = 0x80000000;
/// Bodies from here on have neither animations nor step timings.
constexpr BodyId kBodyLimit = 1000;

/// A move that the server has reported.
struct MobileMove {
    TilePos position;
    BodyId body = 0;
    std::uint8_t direction = 0; ///< With the running bit.
    std::uint8_t flags = 0;
    HueId hue = 0;

    bool operator==(const MobileMove&) const = default;
};

/// One frame of one animation group.
struct ActionFrame {
    int action = 0;
    int frame = 0;

    bool operator==(const ActionFrame&) const = default;
};

class CMobile : public CContainer {
public:
    CMobile(Serial serial, BodyId body, std::int8_t artIncrement);
    ~CMobile() override;

    /// Null for an empty layer and for a number that is no layer.
    CItem* GetEquipment(int layer) const;
    void ReleaseEquipment();
    bool IsMounted() const { return equipment_[kLayerMount] != nullptr; }
    bool HoldsSomething() const { return equipment_[kLayerOneHanded] || equipment_[kLayerTwoHanded]; }
    bool HoldsLight(int layer) const;

    virtual void SetNotoriety(int value);
    /// The server's value modulo 100.
    int GetNotoriety() const;
    bool IsHarmlessToAttack() const;
    bool IsHarmlessToHelp() const;

    void SetFlags(std::uint8_t serverFlags) override;
    /// Ghost bodies are dead whatever the server's flag says.
    bool IsDead() const;
    void SetDead(bool dead);
    /// Plays the death action, at whose end the corpse (0 for none) takes the mobile's place.
    void BeginDeath(Serial corpse, bool fallsForward);

    /// Starts the action, unless the mobile is inside something or an open sequence records it.
    void PlayAnimation(const ActionAnimation& animation);
    /// Starts the action now.
    void StartAnimation(const ActionAnimation& animation);
    /// True when that ended a death and so released the mobile.
    bool StopAnimation();
    /// -1 while no action plays.
    int GetActionFrame() const { return action.running ? action.frame : -1; }
    /// Holds one frame until `ClearPose`.
    void SetPose(int poseAction, int poseFrame);
    void ClearPose();

    /// The ticks of one step. Turns a body of `kBodyLimit` or more into body 50.
    int GetStepFrames();
    /// The height at which it is drawn at this moment of its step: along the slope, up the stairs or falling.
    virtual int ComputeDrawZ();
    TilePos GetDestination() const override;

    void PlaceAt(TilePos position) override;
    void AddToGrid() override;
    std::optional<GraphicId> GetArtGraphic() const override;
    bool IsCulled() const override;
    bool IsMobile() const override { return true; }
    std::uint32_t GetTileFlags() const override { return 0; }
    int GetHeight() const override { return 15; }

    std::vector<MobileMove> queuedMoves; ///< Oldest first.
    TilePos previousPosition;            ///< Where the step being shown began; x, y and z are where it ends.
    int stepFramesLeft = 0;
    /// Pixels between the figure and its tile: still to go for other mobiles, gone already for the player.
    Point stepOffset;
    int drawZ = 0;
    int dropHeight = 0; ///< Not 0 while the step being shown is a long way down.
    int frameCounter = 0;
    bool running = false;
    bool standing = false;
    bool warMode = false;
    bool dying = false;
    Ticks lastUpdateTime = 0;

    ActionPlayback action;
    std::optional<ActionFrame> pose;

    Vital hits;
    Vital mana;
    Vital stamina;
    int race = 0;
    std::array<std::uint16_t, 3> modelScale{}; ///< In hundredths, for a program that shows models; 0 when never sent.

protected:
    void Dismantle() override;
    int ComputeDepthKey() const override { return z + 1; }
    TilePoint GetSortTile() const override;
    /// From the mobile's tile to the one that it sorts in while it is between that and a neighbour.
    static TilePoint GetFrontOfStep(int towardsOtherTile);

private:
    friend class CItem;

    std::array<CItem*, kLayerCount> equipment_{};
    int notoriety_ = 0;
    bool dead_ = false;
    ObjectLink<CMobile> mobileLink_{this};
};

bool IsFemaleGhostBody(BodyId body);
/// The static art of the body's statuette, or 0.
GraphicId GetFigurineArtForBody(BodyId body);
