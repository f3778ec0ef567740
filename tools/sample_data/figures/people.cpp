/*
 * Builds the body, the garments and the arms as sculptures, out of simple shapes placed in the
 * frames of a posed person's bones, so that they follow the pose. In() chooses the frame for the
 * shapes added after it, which makes the order of calls matter. The Cover functions shape one part
 * of the body at a given distance from the skin: ModelBody calls them with 0 or next to it,
 * garments with more. ListWearables ties each garment's builder to its numbers and appends the
 * hair and beards.
 */
#include "sample_data/figures/people.h"

#include "sample_data/catalog.h"
#include "sample_data/paint/stuffs.h"

namespace {

constexpr Stuff kSkin{Rgb(0xFFCCA4)};
constexpr Stuff kUnderwear{Rgb(0x80705C)};
constexpr Stuff kCloth{Grey(0.94f), FoldPattern};

// Each of these covers a part of the body, `grow` units above the skin.

void CoverChest(Sculpture& model, const Person& person, float grow, Stuff stuff)
{
    const bool male = person.sex == Sex::Male;
    // This frame is flattened to 0.7 from front to back, so round shapes make an oval trunk. The
    // shoulders and what follows them use the unscaled chest, set by the second In().
    model.In(person.bones.chest.Scaled({1, 0.7f, 1}));
    model.Cone({0, 0, -1}, (male ? 5.1f : 4.2f) + grow, {0, 0, 12}, (male ? 6.3f : 5.3f) + grow, stuff);
    model.Egg({0, 0, 12}, {(male ? 6.3f : 5.3f) + grow, (male ? 6.3f : 5.3f) + grow, 4.8f + grow}, stuff);
    model.In(person.bones.chest).Limb({-5, 0, 14.3f}, 2.1f + grow, {5, 0, 14.3f}, 2.1f + grow, stuff);
    // Only the bare body passes a grow of 0, so the test tells skin from clothing: the body gets
    // underwear here, a garment its own stuff. A garment must therefore pass more than 0.
    if (!male)
        model.Limb({-2.3f, 2.3f, 10.3f}, 2.5f + grow, {2.3f, 2.3f, 10.3f}, 2.5f + grow, grow > 0 ? stuff : kUnderwear);
}

void CoverHips(Sculpture& model, const Person& person, float grow, Stuff stuff)
{
    model.In(person.bones.pelvis).Egg({0, 0, 0.8f}, {6.2f + grow, 4.1f + grow, 5.2f + grow}, stuff);
}

void CoverArms(Sculpture& model, const Person& person, float grow, Stuff stuff)
{
    // A woman's arms are 0.35 thinner, bare or sleeved, so cloth keeps its distance: at grow 0.6
    // her shoulder has radius 2.65 over a bare 2.05.
    const float girth = grow - (person.sex == Sex::Male ? 0 : 0.35f);
    for (const int side : {0, 1}) {
        model.In(person.bones.upperArm[side]).Limb({}, 2.4f + girth, {0, 0, -kUpperArmLength}, 1.9f + girth, stuff);
        model.In(person.bones.forearm[side]).Cone({}, 1.9f + girth, {0, 0, 0.5f - kForearmLength}, 1.4f + girth, stuff);
    }
}

void CoverLegs(Sculpture& model, const Person& person, float grow, Stuff stuff)
{
    for (const int side : {0, 1}) {
        // The thigh ends and the shin begins with radius 2.3 + grow, so they meet at the knee
        // without a step. Change both together.
        model.In(person.bones.thigh[side]).Limb({}, 3.1f + grow, {0, 0, -kThighLength}, 2.3f + grow, stuff);
        model.In(person.bones.shin[side]).Cone({}, 2.3f + grow, {0, 0, -kShinLength}, 1.5f + grow, stuff);
    }
}

void CoverFeet(Sculpture& model, const Person& person, float grow, Stuff stuff)
{
    for (const Stance& foot : person.bones.foot)
        model.In(foot).Limb({0, -0.3f, -0.6f}, 1.8f + grow, {0, 4, -1.3f}, 1.3f + grow, stuff);
}

/// A skirt: a wide tube round each leg, and a cone that fills the gap between them.
void Drape(Sculpture& model, const Person& person, float shinCovered, float grow)
{
    const Skeleton& bones = person.bones;
    CoverHips(model, person, grow, kCloth);
    for (const int side : {0, 1}) {
        model.In(bones.thigh[side]).Limb({}, 3.2f + grow, {0, 0, -kThighLength}, 3.8f + grow, kCloth);
        model.In(bones.shin[side]).Cone({}, 3.8f + grow, {0, 0, -shinCovered}, 4.6f + grow, kCloth);
    }
    // Calling a stance turns a point of that bone into the figure's space, where the middle
    // between both shins can be taken.
    const Float3 hem = Mix(bones.shin[0]({0, 0, -shinCovered}), bones.shin[1]({0, 0, -shinCovered}), 0.5f);
    // Both ends are already in the figure's space, so the frame is reset first. In the shin's
    // frame, still set by the loop, that bone would move them a second time.
    model.In({}).Cone(bones.pelvis.origin, 4.2f + grow, hem, 7 + grow, kCloth);
}

void AddBelt(Sculpture& model, const Person& person, float grow)
{
    model.In(person.bones.pelvis.Scaled({1, 0.72f, 1})).Rod({0, 0, 2.4f}, {0, 0, 4.4f}, 5.9f + grow, kHide * 0.7f);
    // The buckle starts inside the belt and ends 0.4 in front of it, at 6.3 + grow against 5.9 +
    // grow, so it shows at any girth.
    model.Box({-1.1f, 5, 2.2f}, {1.1f, 6.3f + grow, 4.6f}, kGoldLeaf);
}

void AddFace(Sculpture& model, const Person& person)
{
    model.In(person.bones.head).Egg({}, {4.1f, 4.5f, 5}, kSkin);
    model.Egg({0, 1.1f, -2.3f}, {person.sex == Sex::Male ? 3.2f : 2.8f, 3.1f, 3.2f}, kSkin);
    model.Egg({0, 4.3f, -1.1f}, {0.6f, 0.8f, 1.1f}, kSkin);
    model.Egg({0, 3.9f, -3.1f}, {1.15f, 0.4f, person.sex == Sex::Male ? 0.22f : 0.36f}, {Rgb(0xA85048)});
    for (const float side : {-1.f, 1.f}) {
        // The eye is mostly sunk in the head. The skin at this x lies near y 4.1 and the eye
        // reaches 4.3, so moving it back by more than 0.2 would hide it.
        model.Egg({1.7f * side, 3.85f, 0.1f}, {0.55f, 0.45f, 0.62f}, {Rgb(0x282028)});
        model.Egg({1.8f * side, 3.7f, 1.4f}, {1, 0.35f, 0.2f}, {Rgb(0x80583C)});
        model.Egg({4 * side, 0, -0.6f}, {0.6f, 0.9f, 1.2f}, kSkin);
    }
}

Sculpture Shirt(const Person& person)
{
    Sculpture shirt;
    CoverChest(shirt, person, 0.7f, kCloth);
    CoverArms(shirt, person, 0.6f, kCloth);
    return shirt;
}

Sculpture Pants(const Person& person)
{
    Sculpture pants;
    CoverHips(pants, person, 0.5f, kCloth * 0.9f);
    CoverLegs(pants, person, 0.5f, kCloth * 0.9f);
    AddBelt(pants, person, 0.4f);
    return pants;
}

Sculpture Skirt(const Person& person)
{
    Sculpture skirt;
    Drape(skirt, person, 8, 0.7f);
    return skirt;
}

Sculpture Boots(const Person& person)
{
    Sculpture boots;
    CoverFeet(boots, person, 0.5f, kHide * 0.7f);
    // The shaft has to clear the pants: 8 below the knee these have radius 2.4 and the boot 2.8,
    // at the ankle 2.0 and 2.2.
    for (const Stance& shin : person.bones.shin)
        boots.In(shin).Cone({0, 0, -8}, 2.8f, {0, 0, -kShinLength}, 2.2f, kHide * 0.7f);
    return boots;
}

Sculpture Robe(const Person& person)
{
    Sculpture robe;
    CoverChest(robe, person, 1.1f, kCloth);
    CoverArms(robe, person, 1.1f, kCloth);
    // The robe covers 13 of the shin's 15 units, where the skirt stops at 8.
    Drape(robe, person, 13, 1);
    AddBelt(robe, person, 1.2f);
    return robe;
}

Sculpture Shroud(const Person& person)
{
    Sculpture shroud = Robe(person);
    // The hood is wider than the head all round, and the cut takes away its front to leave the
    // face open.
    shroud.In(person.bones.head).Egg({0, -0.5f, 0}, {5.5f, 6, 6.8f}, kCloth).Cut({0, 2.6f, 0}, {0, 1, -0.25f});
    return shroud;
}

Sculpture Cloak(const Person& person)
{
    Sculpture cloak;
    // It trails further, the more its wearer leans into a run.
    const float trail = 4 + 40 * std::max(person.bones.chest.z.Dot(person.bones.pelvis.y), 0.f);
    // The dot product is the sine of the chest's lean against the pelvis, so a fall of the whole
    // body does not count. Running leans 16 degrees, which gives 4 + 40 * 0.276, or about 15;
    // leaning back stays at 4.
    cloak.In(person.bones.chest.Moved({0, -1, 16}).Pitched(trail).Scaled({1, 0.55f, 1}));
    // The cut leaves just the part of the cone behind the back. On a standing figure the hem hangs
    // about 14 units above the ground.
    cloak.Cone({}, 7.8f, {0, 0, -39}, 12, kCloth).Cut({0, -3, 0}, {0, 1, 0});
    cloak.In(person.bones.chest).Egg({0, -0.6f, 14.2f}, {10.2f, 5.4f, 4.2f}, kCloth).Cut({0, 0, 13.6f}, {0, 0.3f, -1});
    cloak.Ball({0, 4.2f, 15.6f}, 1.1f, kGoldLeaf);
    return cloak;
}

Sculpture Breastplate(const Person& person)
{
    Sculpture plate;
    CoverChest(plate, person, 1.2f, kSteel);
    // The shoulder plates hang in the frames of the arms and not of the chest, so they move with
    // each swing.
    for (const Stance& arm : person.bones.upperArm)
        plate.In(arm).Egg({0, 0, -0.8f}, {3.7f, 3.7f, 4.2f}, kSteel * 0.9f);
    AddBelt(plate, person, 0.9f);
    return plate;
}

Sculpture Hat(const Person& person)
{
    Sculpture hat;
    hat.In(person.bones.head.Pitched(-14)).Egg({0, 0, 3.2f}, {8, 8.4f, 0.9f}, kCloth);
    hat.Cone({0, 0, 3}, 4.9f, {0, -0.5f, 9}, 3.4f, kCloth);
    // The band keeps the radius 4.9 while the crown inside it narrows to 4.35 at the band's upper
    // edge, so it stands out.
    hat.Rod({0, 0, 3.6f}, {0, 0, 5.2f}, 4.9f, kHide * 0.7f);
    hat.Cone({4.5f, 0, 4.5f}, 1.2f, {5.5f, -5, 12}, 0.5f, {Rgb(0xE04038)});
    return hat;
}

Sculpture Sword(const Person& person)
{
    Sculpture sword;
    // Held things lie along the hand's y axis with the grip at its origin, so the wrist angle of
    // the pose tips them.
    sword.In(person.bones.hand[1].Pitched(25)).Rod({0, -3, 0}, {0, 3, 0}, 0.8f, kDarkOak);
    sword.Ball({0, -3.5f, 0}, 1.2f, kGoldLeaf);
    sword.Limb({0, 2.6f, -3.6f}, 0.8f, {0, 2.6f, 3.6f}, 0.8f, kGoldLeaf);
    // The egg runs from y -17 to 27. The cut at 3 removes what would cover the grip and pommel,
    // and starts the blade at the guard.
    sword.Egg({0, 5, 0}, {0.9f, 22, 1.5f}, kSteel * 1.25f).Cut({0, 3, 0}, {0, -1, 0});
    return sword;
}

Sculpture Staff(const Person& person)
{
    Sculpture staff;
    staff.In(person.bones.hand[1].Pitched(-58)).Rod({0, -26, 0}, {0, 28, 0}, 0.9f, kOak);
    staff.Ball({0, 30, 0}, 2.4f, {Rgb(0x60D8F8), nullptr, 0.9f});
    return staff;
}

Sculpture Shield(const Person& person)
{
    Sculpture shield;
    // On the left arm +x points away from the body, so the layers stack outwards: steel, paint,
    // boss. The paint's radius of 7.4 leaves 1.1 of the steel as a rim.
    shield.In(person.bones.forearm[0].Moved({0, 0, -6}).Yawed(25)).Rod({2.6f, 0, 0}, {3.6f, 0, 0}, 8.5f, kSteel * 0.8f);
    shield.Egg({3.6f, 0, 0}, {1.3f, 7.4f, 7.4f}, {Rgb(0x3864B8)});
    shield.Ball({4.2f, 0, 0}, 2.1f, kGoldLeaf);
    return shield;
}

} // namespace

Sculpture ModelBody(const Person& person)
{
    Sculpture body;
    CoverChest(body, person, 0, kSkin);
    // The underwear lies just 0.05 out, well below the 0.5 of the pants, so that these cover it.
    CoverHips(body, person, 0.05f, kUnderwear);
    CoverArms(body, person, 0, kSkin);
    CoverLegs(body, person, 0, kSkin);
    CoverFeet(body, person, 0, kSkin);
    for (const Stance& hand : person.bones.hand)
        body.In(hand).Egg({}, {1.5f, 1.8f, 2.3f}, kSkin);
    body.In(person.bones.chest).Rod({0, 0, 15}, {0, 0.3f, 21}, person.sex == Sex::Male ? 2.1f : 1.7f, kSkin);
    AddFace(body, person);
    return body;
}

Sculpture ModelElfBody(const Person& person)
{
    // The pointed ears are added over the round ones of the ordinary body, which they start inside
    // of.
    Sculpture body = ModelBody(person);
    for (const float side : {-1.f, 1.f})
        body.In(person.bones.head).Cone({3.8f * side, 0.4f, -0.8f}, 1.1f, {7.2f * side, -0.6f, 2.8f}, 0.1f, kSkin);
    return body;
}

std::vector<Wearable> ListWearables()
{
    // The client picks a stance by the animation of what is held: 576 is carried, and 617 takes both hands.
    std::vector<Wearable> wearables = {
        {SampleArt::kSword, "sword", 1, 618, Sword},
        {SampleArt::kShield, "shield", 2, 576, Shield},
        {SampleArt::kStaff, "staff", 2, 617, Staff},
        {SampleArt::kBoots, "pair of boots", 3, 440, Boots, 1890, 1891},
        {SampleArt::kPants, "pair of pants", 4, 441, Pants, 1848},
        {SampleArt::kShirt, "shirt", 5, 442, Shirt, 1849, 1812},
        {SampleArt::kHat, "hat", 6, 443, Hat},
        {SampleArt::kBreastplate, "breastplate", 13, 444, Breastplate},
        {SampleArt::kCloak, "cloak", 20, 445, Cloak},
        {SampleArt::kRobe, "robe", 22, 446, Robe},
        {SampleArt::kSkirt, "skirt", 23, 447, Skirt, 0, 1892},
        {SampleArt::kShroud, "shroud", 22, 448, Shroud},
    };
    // The returned list lives until the loop ends and is then dropped, so its entries can be moved
    // out.
    for (Wearable& hair : ListHairAndBeards())
        wearables.push_back(std::move(hair));
    return wearables;
}
