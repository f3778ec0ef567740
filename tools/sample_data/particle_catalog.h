// The particle effects of the sample data, with what their files promise: how many particles each system makes and
// how long they live, so that a test can hold the running effects to it.
#pragma once

#include <string_view>
#include <vector>

/// One system of an effect file, at the budget of 30 and a density of 1.
struct SampleParticleSystem {
    std::string_view entry;   ///< Its entry in the file's FORM "MULT"; empty for a file of one system.
    float leastPerSecond = 0; ///< What its rate emitters make, at the least and at the most.
    float mostPerSecond = 0;
    int held = 0; ///< What a restoring emitter keeps alive, or a burst makes.
    float shortestLife = 0;
    float longestLife = 0;
    float endsBy = 0;    ///< Seconds after its start by which it has finished; 0 for one that runs on.
    bool culled = false; ///< Its terminators may kill a particle before its life is over.
};

struct SampleParticleEffect {
    int number; ///< "Particles\<number>.pbg".
    std::vector<SampleParticleSystem> systems;
};

/// The effects that creatures wear on their bodies (pelvis "x0", hands "x1") and that the status flag shows (8000).
inline const std::vector<SampleParticleEffect>& SampleParticleEffects()
{
    static const std::vector<SampleParticleEffect> effects = {
        {8000, {{"", 15, 15, 0, 1.0F, 1.5F}}},         // a whirl of air about the body
        {8001, {{"", 9, 9, 0, 0.8F, 0.8F}}},           // puffs of air from the hands
        {8010, {{"", 360, 420, 0, 1.8F, 2.2F}}},       // the body in flames, always at its 600: the busiest
        {8011, {{"", 30, 30, 0, 0.6F, 0.9F}}},         // flickering flames on the hands
        {8020, {{"", 12, 12, 0, 1.5F, 2.0F}}},         // water running down and splashing at the feet
        {8021, {{"", 9, 9, 0, 0.0F, 1.0F, 0, true}}},  // drips from the hands
        {8030, {{"", 0, 0, 45, 0.5F, 1.0F}}},          // a crackling ball of energy
        {8031, {{"", 6, 18, 0, 0.0F, 0.7F, 0, true}}}, // sparks held in the hands
        {8040, {{"", 6, 6, 0, 0.0F, 2.0F, 0, true}}},  // blood dripping to the ground
        {8041, {{"", 3, 9, 0, 0.8F, 0.8F}}},           // blood from the hands
        {8050, {{"", 9, 9, 0, 1.5F, 2.5F}}},           // poison bubbles rising
        {8051, {{"", 3, 15, 0, 1.0F, 1.0F}}},          // poison spattering from the hands
        {8060, {{"", 4.5F, 4.5F, 0, 2.5F, 3.5F}}},     // smoke
        {8070, {{"", 6, 18, 0, 2.5F, 2.5F}}},          // snow falling inside a sphere of cold
        {8071, {{"", 6, 12, 0, 0.3F, 1.6F}}},          // frost about the hands
        {8090, {{"", 15, 15, 0, 1.2F, 1.8F}}},         // a sand storm drawn round the body
        {8091, {{"", 6, 6, 0, 1.0F, 1.0F}}},           // sand trickling up from the hands
        {8100, {{"", 12, 12, 0, 1.5F, 2.0F}}},         // a shadow that darkens what is behind it
        {8101, {{"", 1.5F, 9, 0, 0.8F, 0.8F}}},        // shadow pulsing from the hands
        {8110, {{"GLIT", 9, 9, 0, 0.6F, 0.6F}, {"BRST", 0, 0, 60, 1.2F, 1.2F, 1.5F}}}, // glitter, a burst at first
        {8210, {{"", 15, 15, 0, 1.0F, 1.5F}}},                                         // a blue wisp
        {8220, {{"", 15, 15, 0, 0.0F, 1.5F, 0, true}}}, // an orange wisp, hollow at its heart
        {9537, {{"RING", 18, 18, 0, 1.0F, 1.0F}, {"FLAR", 30, 30, 0, 0.8F, 0.8F, 3.0F}}}, // a halo, a flare at first
    };
    return effects;
}
