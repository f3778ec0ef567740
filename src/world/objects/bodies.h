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
