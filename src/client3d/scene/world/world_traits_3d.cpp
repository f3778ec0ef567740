/*
 * Fills a caller's traits record with the 3D client's choices: behaviour switches, the land for
 * empty cells, and message numbers, which are kept here as numbers without their text.
 */
#include "client3d/scene/world/world_traits_3d.h"

namespace {

/// The dark land that a cell without land shows.
constexpr std::uint16_t kEmptyLand3D = 430;
constexpr std::uint32_t kFollowFailureMessage = 3000241;
constexpr std::uint32_t kPathFoundMessage = 3000064;
constexpr std::uint32_t kPathFailedMessage = 3000063;
constexpr std::uint32_t kCrimeQuestion = 3000031;
constexpr std::uint32_t kNotorietyQuestion = 3000032;

} // namespace

// Assigns in place and leaves any trait not named here as the caller had it, so defaults set after
// this call would overwrite these values.
void ApplyWorldTraits3D(ProgramTraits& traits)
{
    traits.bordersEdgeLand = false;
    traits.emptyLandGraphic = kEmptyLand3D;
    traits.turnsIntoBarredSteps = false;
    traits.refusesLowestLanding = true;
    traits.humansStepAsStaff = true;
    traits.followFailureMessage = kFollowFailureMessage;
    traits.pathFoundMessage = kPathFoundMessage;
    traits.pathFailedMessage = kPathFailedMessage;
    traits.crimeQuestion = kCrimeQuestion;
    traits.notorietyQuestion = kNotorietyQuestion;
    traits.showsParticles = true;
}
