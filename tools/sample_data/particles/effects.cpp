// The particle effects that creatures wear and that spells and the status flag show, and the pictures they draw with.
#include <cmath>
#include <string>

#include "sample_data/formats/particle_files.h"
#include "sample_data/formats/tga_file.h"
#include "sample_data/sample_data.h"

namespace {

constexpr int kTextureSide = 32;
// Here y is up and z south, while sculptures have z up and y south.
constexpr PfPoint kUp{0, 1, 0};
constexpr PfPoint kEast{1, 0, 0};
constexpr PfPoint kSouth{0, 0, 1};
/// A body's pelvis stands this high above its feet.
constexpr float kPelvisHeight = 0.6F;

/// Emitters and movers that work about the effect's own place.
PfBase AtEffect(float scale = 1)
{
    PfBase base;
    // An emitter's scale multiplies its budget. At the 30 of SampleParticleEffects, 1.5 in Energy
    // makes 45 particles and 2 in Burst makes 60.
    base.scale = scale;
    base.frame = "EMIT";
    return base;
}

PfBase InWorld()
{
    return PfBase{};
}

ParticleItem Uniform(float least, float most)
{
    return PfUniform(least, most);
}

ParticleItem AnyTurn()
{
    return PfUniform(0, 1);
}

/// Points in a ball, denser at its heart.
ParticleItem Ball(float squaredRadius)
{
    // Radii are given squared throughout: Ball(0.04F) reaches 0.2. The same helpers serve for
    // places and for velocities, where the radius is a speed.
    return PfSphere(kEast, kUp, kSouth, AnyTurn(), AnyTurn(), Uniform(0, squaredRadius));
}

/// Points on a sphere's skin.
ParticleItem Shell(float squaredRadius)
{
    return PfSphere(kEast, kUp, kSouth, AnyTurn(), AnyTurn(), PfConstant(squaredRadius));
}

ParticleItem Ring(const ParticleItem& squaredRadius)
{
    // A constant squared radius gives a circle, 0.25 one of radius 0.5. Uniform from 0 upwards
    // fills the disc evenly, since area grows with the square of the radius.
    return PfCircle(kEast, kSouth, AnyTurn(), squaredRadius);
}

ParticleItem Still()
{
    return PfPointAt({});
}

ParticleItem Life(const ParticleItem& seconds)
{
    return PfLifetime(InWorld(), seconds);
}

/// The look of most effects: a hue in turns, fading out over its last `fadeSeconds`.
PfLook Glow(float hue, float saturation, float size, std::uint8_t blend, float fadeSeconds)
{
    // A starting point that most callers change before they pass it to Writer, so a new default
    // here reaches each effect that doesn't set the field itself.
    PfLook look;
    look.hue = PfConstant(hue);
    look.saturation = PfConstant(saturation);
    look.value = PfConstant(1);
    look.size = PfConstant(size);
    look.alpha = PfConstant(0.8F);
    look.textures = {"particle.tga"};
    look.blendMode = blend;
    look.fadeMode = 3;
    look.fadePeriod = fadeSeconds;
    look.fadeAlpha = true;
    look.targetColor = 0x00FFFFFF;
    return look;
}

ParticleItem Writer(const PfLook& look)
{
    return PfWriter(InWorld(), look);
}

void Add(SampleData& data, int number, const ParticleItem& top)
{
    data.AddFile("Particles/" + std::to_string(number) + ".pbg", EncodeParticleFile(top));
}

ParticleItem Air()
{
    PfLook look = Glow(0.55F, 0.2F, 0.15F, 0, 1.5F);
    look.alpha = PfConstant(0.6F);
    return PfSystem(PfRateEmitter(AtEffect(), PfConstant(0.5F), Ring(PfConstant(0.25F)), PfPointAt({0, 0.6F, 0})),
                    PfVortex(AtEffect(), 0.7F, 0, 0, kEast, kSouth), Writer(look), Life(Uniform(1.0F, 1.5F)));
}

ParticleItem AirFromHands()
{
    PfLook look = Glow(0.55F, 0.1F, 0.125F, 0, 0);
    look.version = 2;
    look.a = 0.8F;
    look.c = 0.8F;
    look.targetSize = 0.2F;
    return PfSystem(PfRateEmitter(AtEffect(), PfConstant(0.3F), Ball(0.04F), PfLine(kUp, PfGaussian(0.5F, 0.15F))),
                    PfDrag(InWorld(), 0.5F), Writer(look), Life(PfConstant(0.8F)));
}

ParticleItem Fire()
{
    PfLook look = Glow(0, 1, 0.175F, 3, 1.0F);
    look.hue = Uniform(0, 0.1F);
    look.size = Uniform(0.12F, 0.22F);
    look.value = PfConstant(0.45F);
    look.fadeMode = 1;
    look.fadeColor = true;
    look.targetColor = 0x00401000;
    look.sizeMode = 2;
    look.targetSize = 0.05F;
    // 12 to 14 budgets of 30 are 360 to 420 particles a second. Even the fewest and
    // shortest-lived, 360 * 1.8 = 648, would exceed the 600 that the catalog gives as this
    // effect's limit.
    const ParticleItem rate = PfHoldTime(Uniform(12, 14), PfConstant(0.5F));
    const ParticleItem body = PfCylinder(kEast, kUp, kSouth, AnyTurn(), Uniform(-0.3F, 0.3F), Uniform(0, 0.09F));
    const ParticleItem rising =
        PfTrilinear(kEast, kUp, kSouth, PfGaussian(0, 0.1F), Uniform(0.5F, 1.0F), PfGaussian(0, 0.1F));
    return PfSystem(PfRateEmitter(AtEffect(), rate, body, rising), PfNewtonian(InWorld(), {0, 0.8F, 0}, 0.3F),
                    Writer(look), Life(Uniform(1.8F, 2.2F)));
}

ParticleItem FireOnHands()
{
    PfLook look = Glow(0.06F, 1, 0.125F, 0, 0);
    look.version = 1;
    look.c = 0.7F;
    // The sine swings between -1 and 1, so the flames set off up to 0.2 to either side while they
    // rise at a steady 0.6.
    const ParticleItem wavering = PfBilinear({0.2F, 0, 0}, kUp, PfSine(2, 0, 1), PfConstant(0.6F));
    return PfSystem(PfRateEmitter(AtEffect(), PfConstant(1), Still(), wavering),
                    PfNewtonianUndamped(InWorld(), {0, 0.5F, 0}), Writer(look), Life(Uniform(0.6F, 0.9F)));
}

ParticleItem Water()
{
    PfLook look = Glow(0.58F, 0.6F, 0.1F, 1, 1.0F);
    look.value = PfHoldCount(3, Uniform(0.7F, 1));
    look.normalMode = 3;
    PfBase falling = InWorld();
    // The effect sits at the pelvis, so the floor to splash on is kPelvisHeight below it. The
    // bounce follows the effect's frame, while the fall itself works in the world's.
    falling.children = {PfBounce(AtEffect(), 0.4F, kUp, kPelvisHeight)};
    return PfSystem(PfRateEmitter(AtEffect(), PfConstant(0.4F), Ring(Uniform(0.04F, 0.16F)), PfPointAt({0, 0.3F, 0})),
                    PfNewtonian(falling, {0, -3, 0}, 0.1F), Writer(look), Life(Uniform(1.5F, 2.0F)));
}

ParticleItem Drips()
{
    PfBase underTheHand = AtEffect();
    // A drip ends at the plane 1.5 below the hand or after one second, whichever comes first. That
    // is why the catalog marks 8021 as culled and gives 0 as its shortest life.
    underTheHand.children = {Life(PfConstant(1))};
    return PfSystem(PfRateEmitter(AtEffect(), PfConstant(0.3F), Still(), PfLine(kUp, Uniform(-0.5F, -0.2F))),
                    PfNewtonian(InWorld(), {0, -4, 0}, 0.8F), Writer(Glow(0.58F, 0.7F, 0.075F, 1, 0.3F)),
                    PfPlane(underTheHand, kUp, 1.5F));
}

ParticleItem Energy()
{
    PfLook look = Glow(0.78F, 0.7F, 0.125F, 0, 0.2F);
    look.hue = PfBlendCount(20, Uniform(0.7F, 0.85F));
    look.fadeMode = 7;
    PfBase wrapped = AtEffect();
    wrapped.children = {PfDrag(InWorld(), 0.1F)};
    // This emitter has no rate; it keeps its 45 particles alive by replacing those that die. They
    // start at radius 0.6, within the volume's 0.7.
    return PfSystem(PfRestoreEmitter(AtEffect(1.5F), Shell(0.36F), Shell(0.04F)),
                    PfSphereVolume(wrapped, {0.7F, 0.7F, 0.7F}), Writer(look), Life(Uniform(0.5F, 1.0F)));
}

ParticleItem Sparks()
{
    PfBase held = AtEffect();
    held.children = {Life(PfConstant(0.7F))};
    // The rates amount to 6, 18 and 12 particles a second, within the catalog's 6 to 18.
    const ParticleItem rate = PfMultiCount({PfConstant(0.2F), PfConstant(0.6F), PfConstant(0.4F)});
    PfLook look = Glow(0.75F, 0.4F, 0.075F, 3, 0.3F);
    look.textures = {"fx\\spark.tga"};
    // Sparks leave at speed 1, so without the pull back they would be 0.5 away after half a
    // second, before their 0.7 seconds are over.
    return PfSystem(PfRateEmitter(AtEffect(), rate, Still(), Shell(1)), PfAttract(AtEffect(), 3, 2, 0.05F),
                    Writer(look), PfDistance(held, 0.5F));
}

ParticleItem Blood()
{
    PfBase dying = InWorld();
    // From rest, at an acceleration of 2, the drops take between 0.77 seconds (0.6 down) and 1.05
    // seconds (1.1 down) to reach the feet. The plane therefore ends them, and the lifetime of 2
    // seconds is a limit they don't get to.
    dying.children = {PfPlane(AtEffect(), kUp, kPelvisHeight)};
    const ParticleItem body = PfCylinder(kEast, kUp, kSouth, AnyTurn(), Uniform(0, 0.5F), PfConstant(0.04F));
    return PfSystem(PfRateEmitter(AtEffect(), PfConstant(0.2F), body, Still()), PfNewtonian(InWorld(), {0, -2, 0}, 0),
                    Writer(Glow(0, 0.9F, 0.1F, 1, 0.5F)), PfLifetime(dying, PfConstant(2)));
}

ParticleItem BloodFromHands()
{
    // The rate climbs from 3 to 9 particles a second at a budget of 30.
    return PfSystem(PfRateEmitter(AtEffect(), PfRampCount(0.1F, 0.3F, 3), Still(), PfLine(kUp, PfConstant(-0.1F))),
                    PfNewtonian(InWorld(), {0, -3, 0}, 0), Writer(Glow(0.99F, 0.9F, 0.075F, 1, 0.3F)),
                    Life(PfConstant(0.8F)));
}

ParticleItem Poison()
{
    PfLook look = Glow(0.3F, 0.8F, 0.1F, 1, 2.0F);
    look.fadeMode = 5;
    look.targetColor = 0x4C000000;
    look.sizeMode = 1;
    look.targetSize = 3;
    PfBase rising = InWorld();
    // The undamped mover takes no drag of its own, so a child field supplies it.
    rising.children = {PfDragField(InWorld(), 0.5F)};
    const ParticleItem floor = PfCylinder(kEast, kUp, kSouth, AnyTurn(), PfConstant(0), Uniform(0, 0.16F));
    return PfSystem(PfRateEmitter(AtEffect(), PfConstant(0.3F), floor, PfPointAt({0, 0.4F, 0})),
                    PfNewtonianUndamped(rising, {0, 0.2F, 0}), Writer(look), Life(Uniform(1.5F, 2.5F)));
}

ParticleItem PoisonFromHands()
{
    PfLook look = Glow(0.3F, 0.9F, 0.075F, 1, 1.0F);
    look.fadeMode = 8;
    look.fadeColor = true;
    look.fadeAlpha = false;
    look.targetColor = 0xFFE0E040;
    // The sine runs 0.2 either side of 0.3, which makes 3 to 15 particles a second. The ring, used
    // as a velocity, throws them out level at speed 0.2.
    return PfSystem(PfRateEmitter(AtEffect(), PfSine(0.5F, 0.3F, 0.2F), Still(), Ring(PfConstant(0.04F))),
                    PfNewtonian(InWorld(), {0, -1, 0}, 0.5F), Writer(look), Life(PfConstant(1)));
}

ParticleItem Smoke()
{
    PfLook look = Glow(0, 0, 0.2F, 1, 0.5F);
    look.value = Uniform(0.55F, 0.75F);
    look.alpha = PfConstant(0.6F);
    look.fadeMode = 2;
    look.sizeMode = 2;
    look.targetSize = 0.6F;
    PfBase boxed = AtEffect();
    boxed.children = {PfDrag(InWorld(), 0.3F)};
    // The box leaves room for the whole rise: 0.5 for 3.5 seconds is 1.75 at most, and the top is
    // at 3.
    return PfSystem(
        PfRateEmitter(AtEffect(), PfConstant(0.15F), Ring(Uniform(0, 0.09F)), PfLine(kUp, Uniform(0.3F, 0.5F))),
        PfCubeVolume(boxed, {-2, -1, -2}, {2, 3, 2}), Writer(look), Life(Uniform(2.5F, 3.5F)));
}

ParticleItem Snow()
{
    PfLook look = Glow(0.6F, 0.15F, 0.075F, 0, 0.5F);
    look.normalMode = 4;
    PfBase cold = AtEffect();
    cold.children = {PfNewtonian(InWorld(), {0, -0.5F, 0}, 0.2F)};
    // 6 to 18 flakes a second, which start on a disc of radius 0.6 held 0.6 above the effect's
    // place.
    const ParticleItem rate = PfBlendTime(Uniform(0.2F, 0.6F), PfConstant(2));
    const ParticleItem above = PfCylinder(kEast, kUp, kSouth, AnyTurn(), PfConstant(0.6F), Uniform(0, 0.36F));
    return PfSystem(PfRateEmitter(AtEffect(), rate, above, PfPointAt({0, -0.4F, 0})), PfSphereBounce(cold, 0.5F, 0.8F),
                    Writer(look), Life(PfConstant(2.5F)));
}

ParticleItem Frost()
{
    // A Gaussian life has no firm ends. The catalog therefore allows 0.3 to 1.6 seconds around the
    // mean of 1, many times the deviation of 0.1.
    return PfSystem(PfRateEmitter(AtEffect(), PfHoldCount(10, Uniform(0.2F, 0.4F)), Ball(0.01F), Ball(0.01F)),
                    PfDrag(InWorld(), 0.9F), Writer(Glow(0.55F, 0.3F, 0.075F, 0, 0.4F)), Life(PfGaussian(1, 0.1F)));
}

ParticleItem Sand()
{
    PfLook look = Glow(0.09F, 0.6F, 0.1F, 0, 0);
    look.version = 1;
    look.value = PfConstant(0.7F);
    look.a = 1.2F;
    look.targetSize = 0.02F;
    look.alphaTarget = 1;
    PfBase storm = AtEffect();
    storm.children = {PfNewtonianUndamped(InWorld(), {0, 0.3F, 0})};
    return PfSystem(PfRateEmitter(AtEffect(), PfConstant(0.5F), Ring(PfConstant(0.49F)), Ring(PfConstant(0.25F))),
                    PfVortex(storm, 0.5F, 2, 1, kEast, kSouth), Writer(look), Life(Uniform(1.2F, 1.8F)));
}

ParticleItem SandFromHands()
{
    return PfSystem(
        PfRateEmitter(AtEffect(), PfConstant(0.2F), Still(), PfLine(kUp, PfRampTime(0.1F, 0.4F, PfConstant(1.5F)))),
        PfDrag(InWorld(), 0.6F), Writer(Glow(0.09F, 0.6F, 0.075F, 1, 0.5F)), Life(PfConstant(1)));
}

ParticleItem Shadow()
{
    PfLook look = Glow(0, 0, 0.25F, 2, 1.0F);
    look.value = PfConstant(0.6F);
    look.fadeMode = 10;
    look.fadeColor = true;
    look.fadeAlpha = false;
    look.targetColor = 0xFF000000;
    return PfSystem(PfRateEmitter(AtEffect(), PfConstant(0.4F), Ball(0.25F), PfPointAt({0, 0.2F, 0})),
                    PfDrag(InWorld(), 0.2F), Writer(look), Life(Uniform(1.5F, 2.0F)));
}

ParticleItem ShadowFromHands()
{
    PfLook look = Glow(0.8F, 0.5F, 0.125F, 4, 1.0F);
    look.value = PfConstant(0.4F);
    look.fadeMode = 9;
    // One second at 9 particles a second, then half a second at 1.5, which makes the shadow pulse.
    const ParticleItem rate = PfMultiTime({1.0F, 0.5F}, {PfConstant(0.3F), PfConstant(0.05F)});
    return PfSystem(PfRateEmitter(AtEffect(), rate, Still(), Shell(0.04F)), PfDrag(InWorld(), 0.5F), Writer(look),
                    Life(PfConstant(0.8F)));
}

ParticleItem Glitter()
{
    // Built without Glow, so the fade fields stay at PfLook's own defaults. With no velocity and a
    // drag of 0, the sparks stay where they appear.
    PfLook look;
    look.version = 0;
    look.hue = PfConstant(0.15F);
    look.saturation = PfConstant(0.3F);
    look.value = PfConstant(1);
    look.size = PfConstant(0.1F);
    look.alpha = PfConstant(1);
    look.textures = {"fx\\spark.tga"};
    return PfSystem(PfRateEmitter(AtEffect(), PfConstant(0.3F), Ball(0.36F), Still()), PfDrag(InWorld(), 0),
                    Writer(look), Life(PfConstant(0.6F)));
}

ParticleItem Burst()
{
    PfBase once = AtEffect();
    // The one-shot emitter fires this child a single time, so the 60 particles are not replaced.
    // They live 1.2 seconds, within the 1.5 by which the catalog has BRST finished.
    once.children = {PfRestoreEmitter(AtEffect(2), Ball(0.04F), Shell(1))};
    PfLook look = Glow(0.15F, 0.5F, 0.1F, 0, 1.0F);
    look.fadeMode = 4;
    look.textures = {"fx\\spark.tga"};
    return PfSystem(PfOneShotEmitter(once), PfNewtonian(InWorld(), {0, -1, 0}, 0.5F), Writer(look),
                    Life(PfConstant(1.2F)));
}

ParticleItem Wisp(float hue, std::uint8_t blend, const ParticleItem& from, const ParticleItem& glow,
                  const ParticleItem& mover, const ParticleItem& terminator)
{
    // The glow hangs on the writer as its child, so it is drawn for the same particles as the core
    // and needs no emitter.
    PfBase core;
    core.children = {glow};
    return PfSystem(PfRateEmitter(AtEffect(), PfConstant(0.5F), from, Shell(0.09F)), mover,
                    PfWriter(core, Glow(hue, 0.7F, 0.1F, blend, 0.5F)), terminator);
}

/// The faint halo about a wisp's sparks, written over them as a second quad.
ParticleItem WispGlow(float hue)
{
    PfLook look = Glow(hue, 0.5F, 0.375F, 0, 0.5F);
    look.alpha = PfConstant(0.2F);
    return Writer(look);
}

ParticleItem BlueWisp()
{
    PfBase pulled = AtEffect();
    pulled.children = {PfSphereBounce(AtEffect(), 0.9F, 0.5F)};
    return Wisp(0.52F, 3, Still(), WispGlow(0.52F), PfAttract(pulled, 1.5F, 0, 0.1F), Life(Uniform(1.0F, 1.5F)));
}

ParticleItem OrangeWisp()
{
    PfBase hollow = AtEffect();
    hollow.children = {Life(Uniform(1.0F, 1.5F))};
    PfBase pulled = AtEffect();
    pulled.children = {PfDragField(InWorld(), 0.5F)};
    // The glow is named, not built in, so AddParticleEffects must store a file under that name.
    // The negative distance ends particles that come within 0.05 of the centre, where the positive
    // one in Sparks ends those that stray too far.
    return Wisp(0.08F, 6, Shell(0.04F), PfName("Particles\\wisp_glow.pbg"), PfAttract(pulled, 1.5F, 0, 0.1F),
                PfDistance(hollow, -0.05F));
}

// The RING entry of effect 9537; the overload that takes a squared radius scatters its points.
ParticleItem Ring()
{
    PfLook look = Glow(0.13F, 0.8F, 0.125F, 0, 0.4F);
    return PfSystem(PfRateEmitter(AtEffect(), PfConstant(0.6F), Ring(PfConstant(0.25F)), Still()),
                    PfVortex(AtEffect(), 0.7F, 0, 0, kEast, kSouth), Writer(look), Life(PfConstant(1)));
}

ParticleItem Flare()
{
    PfBase flaring = AtEffect();
    // At 30 a second for the two seconds of the timed emitter, this makes about 60 particles. The
    // last are gone by 2 + 0.8 = 2.8 seconds, before the catalog's 3 and the system's own limit of
    // 4.
    flaring.children = {PfRateEmitter(AtEffect(), PfConstant(1), Still(), Shell(0.64F))};
    PfBase spent = InWorld();
    spent.children = {Life(PfConstant(0.8F))};
    return PfSystem(PfTimedEmitter(flaring, PfConstant(2)), PfDrag(InWorld(), 0.7F),
                    Writer(Glow(0.14F, 0.4F, 0.15F, 3, 0.8F)), PfSystemLifetime(spent, PfConstant(4)));
}

/// Grey as bright as it is opaque, so that blends that add the colour and blends that weigh it by alpha both fade out.
std::uint32_t Glowing(float level)
{
    // Star passes levels below 0, which must be clamped before the cast to unsigned. A level of
    // 0.5 becomes 127, or 0x7F7F7F7F.
    const auto byte = static_cast<std::uint32_t>(std::clamp(level, 0.0F, 1.0F) * 255);
    return byte << 24 | byte << 16 | byte << 8 | byte;
}

/// A soft round dot, its light falling off to the edge.
std::uint32_t Dot(int x, int y)
{
    const float half = kTextureSide / 2.0F;
    const float out = std::hypot(x + 0.5F - half, y + 0.5F - half) / half;
    // Clamped before it is squared, or the corners would light up again: there `out` is 1.37, and
    // -0.37 squared is 0.14.
    const float level = std::clamp(1 - out, 0.0F, 1.0F);
    return Glowing(level * level);
}

/// A four-pointed star.
std::uint32_t Star(int x, int y)
{
    const float half = kTextureSide / 2.0F;
    const float dx = std::abs(x + 0.5F - half) / half;
    const float dy = std::abs(y + 0.5F - half) / half;
    // The arms reach the picture's edge but thin out six times as fast across: halfway along one,
    // the light is gone 0.5 / 6 = 0.08 to the side. The core fades out at 1 / 2.5 = 0.4 of the
    // half width.
    const float ray = std::max(1 - dx - 6 * dy, 1 - dy - 6 * dx);
    const float core = 1 - 2.5F * std::hypot(dx, dy);
    return Glowing(std::max(ray, core));
}

void AddParticleEffects(SampleData& data)
{
    data.AddFile("Particles/particle.tga", EncodeTga({kTextureSide, kTextureSide}, Dot));
    data.AddFile("Particles/spark.tga", EncodeTga({kTextureSide, kTextureSide}, Star));
    // The file that OrangeWisp refers to by name, in the same hue of 0.08. It has no number and no
    // row in the catalog.
    data.AddFile("Particles/wisp_glow.pbg", EncodeParticleFile(WispGlow(0.08F)));
    Add(data, 8000, Air());
    Add(data, 8001, AirFromHands());
    Add(data, 8010, Fire());
    Add(data, 8011, FireOnHands());
    Add(data, 8020, Water());
    Add(data, 8021, Drips());
    Add(data, 8030, Energy());
    Add(data, 8031, Sparks());
    Add(data, 8040, Blood());
    Add(data, 8041, BloodFromHands());
    Add(data, 8050, Poison());
    Add(data, 8051, PoisonFromHands());
    Add(data, 8060, Smoke());
    Add(data, 8070, Snow());
    Add(data, 8071, Frost());
    Add(data, 8090, Sand());
    Add(data, 8091, SandFromHands());
    Add(data, 8100, Shadow());
    Add(data, 8101, ShadowFromHands());
    // These entry names have to agree with the `entry` fields in SampleParticleEffects.
    Add(data, 8110, PfMulti({{"GLIT", Glitter()}, {"BRST", Burst()}}));
    Add(data, 8210, BlueWisp());
    Add(data, 8220, OrangeWisp());
    Add(data, 9537, PfMulti({{"RING", Ring()}, {"FLAR", Flare()}}));
}

// Passes AddParticleEffects on when this object is constructed; nothing else here calls it.
const SampleContent kContent(AddParticleEffects);

} // namespace
