// The pictures of the hair and beard styles of character creation.
#include "sample_data/figures/hair_styles.h"
#include "sample_data/figures/people.h"
#include "sample_data/paint/stuffs.h"

namespace {

// Nearly white grey, because the colour comes from the hue that the wearer chooses.
constexpr Stuff kHair{Grey(0.92f), GrainPattern};

// The order counts: a style's index gives its animation number, so the first is 700 and the first
// beard, at index 20, is 720. A style put in the middle renumbers all after it. A preview of 0
// means that there is none, as for beards on women.
constexpr SampleHairStyle kStyles[] = {
    // Humans.
    {8251, kCrown, 1875, 1847},
    {8252, kCrown | kToChin | kToShoulders, 1876, 1842},
    {8253, kCrown | kTail, 1879, 1845},
    {8260, kCrest, 1877, 1843},
    {8261, kCrown | kToChin, 1871, 1844},
    {8266, kCrown | kKnot, 1874, 1840},
    {8263, kCrown | kCurls, 1873, 1839},
    {8264, kFringeOfAge, 1880, 1846},
    {8265, kCrown | kTwoTails, 1870, 1836},
    {8262, kCrown | kBuns, 0, 1841},
    // Elves.
    {12223, kCrown | kToChin, 1784, 1774},
    {12224, kCrown | kToShoulders | kSprig, 1785, 1775},
    {12225, kCrown, 1786, 1776},
    {12226, kCrown | kToShoulders, 1787, 1777},
    {12236, kCrown | kToChin | kSprig, 1788, 1778},
    {12237, kCrown | kToChin | kToShoulders, 1789, 1779},
    {12238, kCrown | kKnot, 1790, 1780},
    {12239, kCrown | kTail, 1791, 1781},
    {12240, kCrown | kBuns, 1792, 1782},
    {12241, kCrown | kSpikes, 1793, 1783},
    // Beards.
    {8256, kChinTuft, 1881},
    {8254, kJawBeard | kLongBeard, 1883},
    {8255, kJawBeard, 1885},
    {8257, kMoustache, 1884},
    {8267, kJawBeard | kMoustache, 1886},
    {8268, kJawBeard | kLongBeard | kMoustache, 1882},
    {8269, kChinTuft | kMoustache, 1887},
};

// Places its shapes in whatever stance the caller has set, which must be the head's; the face
// looks along +y. Each `Cut` takes away what lies beyond a plane, on the side to which its second
// argument points.
void AddLengths(Sculpture& hair, int features)
{
    // The slanting cut frees the face but covers the nape: the hairline is at z 2.8 where y is 5,
    // and at -3.4 where y is -5.
    if (features & kCrown)
        hair.Egg({0, -0.3f, 0.6f}, {4.8f, 5.2f, 5.4f}, kHair).Cut({0, 0, -0.3f}, {0, 0.62f, -1});
    // A steeper cut than the crown's, and a second one that removes all above z 2.2, leave a ring
    // of hair round a bald top.
    if (features & kFringeOfAge)
        hair.Egg({0, -0.3f, 0}, {4.7f, 5, 5.2f}, kHair).Cut({0, 0, -0.3f}, {0, 0.9f, -1}).Cut({0, 0, 2.2f}, {0, 0, 1});
    if (features & kToChin)
        hair.Egg({0, -0.6f, -1.2f}, {5.5f, 5.3f, 6.6f}, kHair).Cut({0, 1.8f, 0}, {0, 1, 0}).Cut({0, 0, -5}, {0, 0, -1});
    if (features & kToShoulders)
        hair.Egg({0, -3.6f, -6}, {5.2f, 3, 9}, kHair);
    if (features & kTail)
        hair.Limb({0, -5.6f, 1.5f}, 2, {2.5f, -7, -11}, 1, kHair);
    for (const float side : {-1.f, 1.f}) {
        if (features & kTwoTails)
            hair.Limb({4.9f * side, -1, 0}, 1.7f, {6 * side, 3.5f, -10}, 0.9f, kHair);
        if (features & kBuns)
            hair.Ball({4.9f * side, -1, 3}, 2.3f, kHair);
    }
}

void AddOrnaments(Sculpture& hair, int features)
{
    if (features & kCrest)
        hair.Egg({0, -1, 3}, {1.2f, 6, 5.2f}, kHair);
    if (features & kKnot)
        hair.Ball({0, -1.2f, 7}, 2.2f, kHair);
    if (features & kSprig)
        hair.Limb({4.2f, 2.2f, 3}, 1.3f, {6, 0.5f, 7}, 0.5f, kHair * 1.3f);
    // The features are part of the condition, so the loop does nothing for styles with neither
    // curls nor spikes.
    for (int lock = 0; lock < kHairLocks && (features & (kCurls | kSpikes)); ++lock) {
        const float up = static_cast<float>(lock) / kHairLocks;
        // Spreads the locks evenly over a half sphere of radius 4.8: equal steps in height, each
        // 0.382 of a turn further round. Lock 11 of 22 has `up` 0.5, so it is 4.16 from the axis
        // at height 3. The pitch then tips the whole dome backwards, off the face.
        const Float3 root =
            Stance().Pitched(-32)(Around(lock * 0.382f, 4.8f * std::sqrt(1 - up * up), 0.6f + 4.8f * up));
        if (features & kCurls)
            hair.Ball(root, 1.7f, kHair);
        else
            hair.Cone(root * 0.8f, 1.5f, root * 1.45f + Float3{0, 0, 1.5f}, 0.1f, kHair);
    }
}

void AddWhiskers(Sculpture& hair, int features)
{
    for (const float side : {-1.f, 1.f}) {
        if (features & kMoustache)
            hair.Limb({0.5f * side, 4.4f, -2.4f}, 0.55f, {2.2f * side, 3.7f, -3.2f}, 0.4f, kHair);
    }
    if (features & kChinTuft)
        hair.Cone({0, 3.1f, -4}, 1.4f, {0, 4, -7.5f}, 0.4f, kHair);
    // The cut slopes the other way from the crown's: it keeps the jaw and the cheeks below the
    // ears but frees the mouth.
    if (features & kJawBeard)
        hair.Egg({0, 1.2f, -2.6f}, {4.1f, 3.7f, 3.9f}, kHair).Cut({0, 0, -0.6f}, {0, 0.72f, 1});
    if (features & kLongBeard)
        hair.Cone({0, 2.6f, -4.6f}, 2.5f, {0, 6.2f, -13}, 0.7f, kHair);
}

} // namespace

std::span<const SampleHairStyle> SampleHairStyles()
{
    return kStyles;
}

std::vector<Wearable> ListHairAndBeards()
{
    std::vector<Wearable> wearables;
    for (const SampleHairStyle& style : kStyles) {
        // The features are captured by value, so that the model does not depend on the loop's
        // variable when it is called later.
        const auto model = [features = style.features](const Person& person) {
            Sculpture hair;
            // This call comes first because its `In` sets the head's stance, which the next two
            // rely on.
            AddLengths(hair.In(person.bones.head), features);
            AddOrnaments(hair, features);
            AddWhiskers(hair, features);
            return hair;
        };
        const bool isBeard = style.IsBeard();
        // `size()` is read before the new entry goes in, so the number is 700 plus the style's
        // index in the table.
        wearables.push_back({style.graphic, isBeard ? "beard" : "hair", isBeard ? kBeardLayer : kHairLayer,
                             static_cast<BodyId>(kFirstHairAnimation + wearables.size()), model, style.previewOnMan,
                             style.previewOnWoman});
    }
    return wearables;
}
