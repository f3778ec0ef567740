/*
 * Replaces land and static graphics according to the season held in `Environment`. Land changes
 * only in winter, and statics only in spring, autumn and desolation, each with its own table.
 * Desolation also depends on where the player stands, so the same static can change its graphic as
 * the player crosses the border.
 */
#include "world/objects/season.h"

#include <algorithm>
#include <span>

#include "world/objects/environment.h"
#include "world/objects/graphic_sets.h"
#include "world/objects/world_objects.h"

namespace {

// The first column beyond desolation: a player at x 6143 still sees it, one at 6144 sees summer.
constexpr int kDesolationEndX = 6144;

// Several graphics share a substitute, as 196, 248 and 1521 all become 282. The swap cannot be
// undone from its result, so callers need to keep the original graphic.
constexpr GraphicSubstitution kWinterLand[] = {
    {196, 282},  {197, 283},  {198, 284},  {199, 285},  {206, 1472}, {248, 282},  {249, 283},  {250, 284},
    {251, 285},  {804, 913},  {805, 914},  {806, 915},  {807, 916},  {808, 917},  {809, 918},  {1521, 282},
    {1522, 283}, {1523, 284}, {1524, 285}, {1529, 282}, {1530, 283}, {1531, 284}, {1532, 285}, {1533, 283},
    {1534, 284}, {1535, 285}, {1536, 283}, {1537, 284}, {1538, 285}, {1539, 284}, {1540, 285},
};

constexpr GraphicSubstitution kSpringStatics[] = {
    {3239, 3204}, {3244, 3142}, {3245, 3144}, {3246, 3146}, {3247, 3150}, {3248, 3149},
    {3253, 3146}, {3254, 3371}, {3340, 3369}, {3341, 3371}, {3342, 3262}, {3343, 3263},
    {3344, 3264}, {3345, 3207}, {3346, 3128}, {3347, 3375}, {3348, 3371},
};

constexpr GraphicSubstitution kAutumnStatics[] = {
    {3204, 6946}, {3211, 3270}, {3212, 3270}, {3213, 3270}, {3214, 3270}, {3230, 3391}, {3239, 3144},
    {3244, 6943}, {3245, 6944}, {3246, 6945}, {3247, 3341}, {3248, 6946}, {3253, 3344}, {3254, 3371},
    {3271, 3150}, {3278, 3279}, {3281, 3282}, {3284, 3285}, {3291, 3292}, {3294, 3295}, {3297, 3298},
    {3300, 3301}, {3303, 3304}, {3305, 3391}, {3306, 3392}, {3477, 3479}, {3481, 3483},
};

constexpr GraphicSubstitution kDesolateStatics[] = {
    {3127, 7086}, {3128, 7086}, {3141, 7068}, {3142, 7069}, {3143, 7086}, {3144, 7068}, {3145, 7069}, {3146, 7086},
    {3147, 7086}, {3148, 6934}, {3149, 7086}, {3150, 7068}, {3204, 7044}, {3205, 7068}, {3211, 7044}, {3212, 7086},
    {3213, 7086}, {3214, 7053}, {3219, 7086}, {3220, 7086}, {3224, 7086}, {3225, 7053}, {3230, 4482}, {3231, 7086},
    {3232, 7086}, {3233, 7086}, {3234, 7086}, {3235, 7086}, {3236, 7086}, {3239, 7068}, {3244, 7053}, {3245, 6881},
    {3246, 7068}, {3247, 7068}, {3248, 7086}, {3249, 7086}, {3250, 7086}, {3251, 7086}, {3252, 7086}, {3253, 7068},
    {3254, 7069}, {3255, 7086}, {3256, 7402}, {3257, 7053}, {3258, 7053}, {3259, 7053}, {3260, 7053}, {3261, 7053},
    {3262, 7053}, {3269, 7086}, {3271, 6925}, {3305, 3799}, {3306, 3391}, {3340, 7086}, {3341, 7086}, {3342, 7086},
    {3343, 6940}, {3344, 7086}, {3345, 4651}, {3346, 7086}, {3347, 7086}, {3348, 4651}, {3349, 7068}, {3350, 7053},
    {3351, 4651}, {3352, 7086}, {3353, 7086}, {3369, 7068}, {3371, 6933}, {3373, 7086}, {3375, 7086}, {7038, 7732},
};

// The build stops when a table is out of order by `from`, so a new pair belongs at its sorted
// place. Equal neighbours pass this check, so a graphic listed twice is not reported.
static_assert(std::ranges::is_sorted(kWinterLand, {}, &GraphicSubstitution::from));
static_assert(std::ranges::is_sorted(kSpringStatics, {}, &GraphicSubstitution::from));
static_assert(std::ranges::is_sorted(kAutumnStatics, {}, &GraphicSubstitution::from));
static_assert(std::ranges::is_sorted(kDesolateStatics, {}, &GraphicSubstitution::from));

} // namespace

// Stores the number without checking it. A value that no case names leaves graphics as they are.
void SetCurrentSeason(int season)
{
    Environment::Get().season = season;
}

int GetSeason()
{
    return Environment::Get().season;
}

int GetCurrentSeason()
{
    // The player's position is read only in desolation; other seasons hold everywhere.
    return GetSeason() == kDesolation && GetPlayer().x >= kDesolationEndX ? kSummer : GetSeason();
}

GraphicId RemapGraphicForSeason(GraphicId graphic)
{
    // The plain season is enough here, because the border affects desolation alone and that leaves
    // land unchanged.
    return GetSeason() == kWinter ? Substitute(kWinterLand, graphic) : graphic;
}

GraphicId RemapStaticGraphicForSeason(GraphicId graphic)
{
    // Asks for the season at the player's position, not the stored one, so desolate statics turn
    // back to their own graphics beyond the border. Winter and summer take the default.
    switch (GetCurrentSeason()) {
    case kSpring:
        return Substitute(kSpringStatics, graphic);
    case kAutumn:
        return Substitute(kAutumnStatics, graphic);
    case kDesolation:
        return Substitute(kDesolateStatics, graphic);
    default:
        return graphic;
    }
}
