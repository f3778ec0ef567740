// Movers change the positions and velocities of the live particles once per step: gravity and damping, drag,
// fields, attraction, swirls, bounces, and wrapping into boxes and spheres.
#pragma once

#include "particles/functor.h"
#include "particles/particle_system.h"

// Base of a tree of movers. Expected order of use: Load, then SetSystem, then InitParticles and
// Move for ranges of that system's particles.
class Mover : public PsFunctor<Mover> {
public:
    explicit Mover(PsTag classTag) : PsFunctor(classTag) {}

    void ReadInfoExtension(PsIff& iff, PsLoadContext context) override;
    virtual float GetPrerollTime();
    virtual float GetUpdateInterval();
    virtual float GetMaxTimeStep();
    // `dt` is in seconds, and the range excludes `end`. An override must call MoveChildren itself,
    // or the movers below it stop working.
    virtual void Move(float dt, ParticleIterator first, ParticleIterator end);
    // `dt` is the whole step in which the particles were born, not their age. Here the call is
    // only passed down the tree.
    virtual void InitParticles(float dt, ParticleIterator first, ParticleIterator end);
    virtual void OnParticleKilled(const ParticleIterator& particle);
    // Usually entered through LoadForm, which takes care of the versions and of skipping what it
    // does not know.
    virtual void Load(PsIff& iff, PsLoadContext context) = 0;

protected:
    // Leaves attributes in whatever frame the children chose, so a mover that works after this
    // call has to express them again.
    void MoveChildren(float dt, ParticleIterator first, ParticleIterator end);
    /// Reads the class FORM: the base form and then the chunk "INFO", which `readInfo` takes, of a known version.
    template <class ReadInfo>
    void LoadForm(PsIff& iff, PsLoadContext context, std::initializer_list<PsTag> versions, ReadInfo readInfo);

    PsTiming timing_;
};

// Keeps particles in a box by letting those that leave through one face return through the
// opposite one; velocities are untouched.
class CubeVolumeMover : public Mover {
public:
    static constexpr PsTag kTag = PsTagOf("MCUB");
    CubeVolumeMover() : Mover(kTag) {}
    void Load(PsIff& iff, PsLoadContext context) override;
    void SetSystem(ParticleSystem* system) override;
    void Move(float dt, ParticleIterator first, ParticleIterator end) override;

private:
    // Corners in the mover's frame, each component of the minimum being no greater than that of
    // the maximum.
    PsPoint minimum_{-1, -1, -1};
    PsPoint maximum_{1, 1, 1};
    // Attribute number given by the system, meaningful only after SetSystem; the same goes for the
    // numbers in the classes below.
    int position_ = 0;
};

/// Gives an application's field to a `DragFieldMover`, through the system block "MDFL".
class PsDragField {
public:
    virtual ~PsDragField() = default;
    /// The field's velocity at a position in the mover's frame.
    virtual PsPoint GetVelocity(PsPoint position) = 0;
};

// Draws velocities towards those of a field, where DragMover draws them towards zero.
class DragFieldMover : public Mover {
public:
    // Serves twice: as the tag of the class FORM and as the name of the system block that holds
    // the field.
    static constexpr PsTag kTag = PsTagOf("MDFL");
    DragFieldMover() : Mover(kTag) {}
    void Load(PsIff& iff, PsLoadContext context) override;
    /// Without a field (no system block), velocities stay as they are.
    void SetSystem(ParticleSystem* system) override;
    void Move(float dt, ParticleIterator first, ParticleIterator end) override;

private:
    // Share of the velocity difference lost per second, from 0 to 1.
    float drag_ = 0.8F;
    int velocity_ = 0;
    int position_ = 0;
    // Not owned: the application must keep the field alive for as long as this mover moves
    // particles.
    PsDragField* field_ = nullptr;
};

// Slows particles within the mover's frame, so in a moving frame they come to rest relative to it.
class DragMover : public Mover {
public:
    static constexpr PsTag kTag = PsTagOf("MDRG");
    DragMover() : Mover(kTag) {}
    void Load(PsIff& iff, PsLoadContext context) override;
    void SetSystem(ParticleSystem* system) override;
    void Move(float dt, ParticleIterator first, ParticleIterator end) override;

private:
    float drag_ = 0.8F;
    int velocity_ = 0;
};

// The mover that turns velocity into position; most others here only bend velocities or correct
// positions.
class NewtonianMover : public Mover {
public:
    static constexpr PsTag kTag = PsTagOf("MNWT");
    NewtonianMover() : Mover(kTag) {}
    void Load(PsIff& iff, PsLoadContext context) override;
    void SetSystem(ParticleSystem* system) override;
    void Move(float dt, ParticleIterator first, ParticleIterator end) override;
    /// Moves each new particle forward by its age within the step, so that they do not all start at the emitter.
    void InitParticles(float dt, ParticleIterator first, ParticleIterator end) override;

private:
    // Per second squared, in the mover's frame, so a turned frame turns the direction of the fall
    // as well.
    PsPoint acceleration_{0.0F, -9.8F, 0.0F};
    int position_ = 0;
    int velocity_ = 0;
    // Share of velocity lost per second. The default holds only until an "INFO" chunk is read, as
    // both versions set it.
    float damping_ = 0.8F;
};

// Keeps particles in an ellipsoid around the frame's origin by sending those outside to the
// opposite side.
class SphereVolumeMover : public Mover {
public:
    static constexpr PsTag kTag = PsTagOf("MSPH");
    SphereVolumeMover() : Mover(kTag) {}
    void Load(PsIff& iff, PsLoadContext context) override;
    void SetSystem(ParticleSystem* system) override;
    void Move(float dt, ParticleIterator first, ParticleIterator end) override;

private:
    // One over each radius, so larger numbers mean a smaller volume.
    PsPoint reciprocalRadii_{1, 1, 1};
    int position_ = 0;
};

// Pulls particles to the origin of the mover's frame by changing velocity only; a negative
// strength pushes them away.
class AttractMover : public Mover {
public:
    static constexpr PsTag kTag = PsTagOf("MATR");
    AttractMover() : Mover(kTag) {}
    void Load(PsIff& iff, PsLoadContext context) override;
    void SetSystem(ParticleSystem* system) override;
    void Move(float dt, ParticleIterator first, ParticleIterator end) override;

private:
    float strength_ = 0.0F;
    // How fast the pull weakens with distance when the radius is 0: at exponent 0 it is the same
    // everywhere, at 2 it falls with the square.
    float exponent_ = 0.0F;
    float signedSquaredRadius_ = 0.0F;
    int position_ = 0;
    int velocity_ = 0;
};

// Reflects particles from a plane; the side the normal points to is the free one.
class BounceMover : public Mover {
public:
    static constexpr PsTag kTag = PsTagOf("MBOU");
    BounceMover() : Mover(kTag) {}
    void Load(PsIff& iff, PsLoadContext context) override;
    void SetSystem(ParticleSystem* system) override;
    void Move(float dt, ParticleIterator first, ParticleIterator end) override;

private:
    float restitution_ = 0.7F;
    PsPoint normal_{0, 1, 0};
    // Added to the normal's dot product with the position, so an upward normal with offset 2 puts
    // the plane at y = -2.
    float offset_ = 0.0F;
    int position_ = 0;
    int velocity_ = 0;
};

// Holds particles inside a sphere around the frame's origin, reflecting those that get out.
class SphereBounceMover : public Mover {
public:
    static constexpr PsTag kTag = PsTagOf("MSBO");
    SphereBounceMover() : Mover(kTag) {}
    void Load(PsIff& iff, PsLoadContext context) override;
    void SetSystem(ParticleSystem* system) override;
    void Move(float dt, ParticleIterator first, ParticleIterator end) override;

private:
    float restitution_ = 0.8F;
    float radius_ = 4.0F;
    int position_ = 0;
    int velocity_ = 0;
};

// Steers velocities towards a swirl around the frame's origin, with an optional pull to the axis.
class VortexMover : public Mover {
public:
    static constexpr PsTag kTag = PsTagOf("MVOR");
    VortexMover() : Mover(kTag) {}
    void Load(PsIff& iff, PsLoadContext context) override;
    void SetSystem(ParticleSystem* system) override;
    void Move(float dt, ParticleIterator first, ParticleIterator end) override;

private:
    // Share of the gap to the swirl's velocity closed per second, so 0 leaves particles alone and
    // 1 puts them on it at once.
    float blend_ = 0.7F;
    // Zero leaves a pure rotation, and Move then skips the radial part.
    float strength_ = 1.0F;
    float exponent_ = 0.0F;
    int velocity_ = 0;
    int position_ = 0;
    // The two axes span the plane of the swirl, which turns from the first towards the second.
    // They are used as read, so their lengths and the angle between them shape the motion.
    PsPoint u_{1, 0, 0};
    PsPoint v_{0, 0, 1};
};
