// The hair and beard styles of character creation, each a mix of a few features. The pictures and the 3D models are
// both made from this one list, so every style that can be chosen has both.
#pragma once

#include <span>

#include "base/ids.h"

enum HairFeature {
    kCrown = 1 << 0,
    kFringeOfAge = 1 << 1,
    kToChin = 1 << 2,
    kToShoulders = 1 << 3,
    kTail = 1 << 4,
    kTwoTails = 1 << 5,
    kCrest = 1 << 6,
    kKnot = 1 << 7,
    kBuns = 1 << 8,
    kCurls = 1 << 9,
    kSpikes = 1 << 10,
    kSprig = 1 << 11,
    kMoustache = 1 << 12,
    kChinTuft = 1 << 13,
    kJawBeard = 1 << 14,
    kLongBeard = 1 << 15,
};

struct SampleHairStyle {
    GraphicId graphic;
    int features;
    GumpArtId previewOnMan;
    GumpArtId previewOnWoman = 0;

    /// Whiskers only: it is worn on the beard's layer.
    bool IsBeard() const { return features >= kMoustache; }
};

/// Hair, then beards; the style at index i is animation kFirstHairAnimation + i, and model the same number on a man
/// (1000 more on a woman).
std::span<const SampleHairStyle> SampleHairStyles();
constexpr BodyId kFirstHairAnimation = 700;
/// The curls and spikes stand in this many locks round the head.
constexpr int kHairLocks = 22;
