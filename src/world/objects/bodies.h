// The bodies of people, living and as ghosts. Creatures' bodies are told apart by the mobile type table.
#pragma once

#include "base/ids.h"

constexpr BodyId kManBody = 400;
constexpr BodyId kWomanBody = 401;
constexpr BodyId kManGhostBody = 402;
constexpr BodyId kWomanGhostBody = 403;
constexpr BodyId kElfManBody = 605;
constexpr BodyId kElfWomanBody = 606;
constexpr BodyId kElfManGhostBody = 607;
constexpr BodyId kElfWomanGhostBody = 608;

// Further people. The 3D models dress them as they dress the bodies above; that one is a man and the other a woman is
// all that the program knows of each pair.
constexpr BodyId kFurtherManBodyA = 183;
constexpr BodyId kFurtherWomanBodyA = 184;
constexpr BodyId kFurtherManBodyB = 185;
constexpr BodyId kFurtherWomanBodyB = 186;
constexpr BodyId kFurtherManBodyC = 750;
constexpr BodyId kFurtherWomanBodyC = 751;
/// A man and a woman whose paperdoll shows the plain man or woman.
constexpr BodyId kManLookalikeBody = 744;
constexpr BodyId kWomanLookalikeBody = 745;

/// The robed figure of the staff.
constexpr BodyId kStaffBody = 987;

/// The race of a mobile whose people have the elves' bodies.
constexpr int kElfRace = 2;

/// A ghost's body comes two after the living one.
constexpr int kGhostBodyStep = 2;

/// The living people's bodies.
constexpr bool IsLivingPersonBody(int body)
{
    return body == kManBody || body == kWomanBody || body == kElfManBody || body == kElfWomanBody;
}

constexpr bool IsPersonGhostBody(int body)
{
    return body == kManGhostBody || body == kWomanGhostBody || body == kElfManGhostBody || body == kElfWomanGhostBody;
}
