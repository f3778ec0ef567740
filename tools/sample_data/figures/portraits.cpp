// Still pictures of people and their things: the paperdoll, the preview in character creation, and item art.
#include <utility>

#include "base/text.h"
#include "sample_data/figures/creatures.h"
#include "sample_data/figures/people.h"
#include "sample_data/world/statics.h"

namespace {

constexpr Viewpoint kEyeLevel{0.707f, 0.1f, 1, 0.45f};
// A worn picture is numbered by its base plus the animation: the sword's 618 gives 50618 and
// 60618. Two wearables with one animation would claim the same number.
constexpr GumpArtId kFirstWornOnMan = 50000, kFirstWornOnWoman = 60000;

struct Easel {
    Size size;
    // Rows from the top of the picture down to the model's origin, which is the ground between the
    // feet.
    int footLine;
    float scale;
};

constexpr Easel kPaperdoll{SampleGump::kPaperdollSize, 228, 3.05f};
constexpr Easel kPreview{SampleGump::kPreviewSize, 296, 4};

// Shared by the paperdolls, the previews and the item art, so a change here alters all three.
constexpr FigurePose kPortraitPose{.leftArm = {0, 22, 15},
                                   .rightArm = {0, 26, 15},
                                   .leftLeg = {1, 2, 5},
                                   .rightLeg = {1, 2, 5},
                                   .look = -6,
                                   .wrist = 38};

/// Paints layers that fit over each other, all of one person.
class Sitter {
public:
    // The body is modelled once here and serves every later picture of this sitter.
    Sitter(Easel easel, Sex sex)
        : easel_(easel), person_(kPortraitPose, sex), stance_(Stance().Yawed(-33).Scaled(easel.scale)),
          body_(ModelBody(person_), kEyeLevel, stance_)
    {
    }

    RawPicture Body() const { return Framed(body_); }
    RawPicture ElfBody() const { return Framed({ModelElfBody(person_), kEyeLevel, stance_}); }
    RawPicture Wearing(const Wearable& thing) const
    {
        // The garment shares the body's viewpoint, stance and frame, so a pixel means the same
        // spot in both pictures and they can be laid over each other without offsets.
        return Framed({thing.model(person_), kEyeLevel, stance_, &body_});
    }

private:
    RawPicture Framed(const Sighting& sighting) const
    {
        // The rectangle is placed around the model's origin, which lands in the middle column and
        // on the foot line: with 228, the rows 0 to 227 lie above it.
        return sighting.Paint(Rect::At({-easel_.size.width / 2, -easel_.footLine}, easel_.size)).ToRaw();
    }

    Easel easel_;
    Person person_;
    Stance stance_;
    // Members are initialised in the order of their declaration. This one is built from person_
    // and stance_, so it must stay below them.
    Sighting body_;
};

void AddPaperdolls(SampleData& data, const std::vector<Wearable>& wearables)
{
    const Sitter man(kPaperdoll, Sex::Male), woman(kPaperdoll, Sex::Female);
    data.AddGump(SampleGump::kPaperdollMan, man.Body());
    data.AddGump(SampleGump::kPaperdollWoman, woman.Body());
    data.AddGump(SampleGump::kPaperdollElfMan, man.ElfBody());
    data.AddGump(SampleGump::kPaperdollElfWoman, woman.ElfBody());

    std::string conversions = "# Women have paperdoll pictures of their own.\n";
    for (const Wearable& wearable : wearables) {
        const int animation = wearable.animation;
        data.AddGump(kFirstWornOnMan + animation, man.Wearing(wearable));
        data.AddGump(kFirstWornOnWoman + animation, woman.Wearing(wearable));
        // Each wearable gets one line for either female body. Boots, with animation 440, give the
        // body's number followed by "440 440 60440 0".
        for (const BodyId body : {SampleBody::kWoman, SampleBody::kElfWoman})
            conversions += Format("%d %d %d %d 0\n", body, animation, animation, kFirstWornOnWoman + animation);
    }
    data.AddFile("Equipconv.def", AsBytes(conversions));
}

void AddPreviews(SampleData& data, const std::vector<Wearable>& wearables)
{
    constexpr GumpArtId kWoman = 1888, kMan = 1889, kElfWoman = 1893, kElfMan = 1894;
    const Sitter man(kPreview, Sex::Male), woman(kPreview, Sex::Female);
    data.AddGump(kMan, man.Body());
    data.AddGump(kWoman, woman.Body());
    data.AddGump(kElfMan, man.ElfBody());
    data.AddGump(kElfWoman, woman.ElfBody());
    for (const Wearable& wearable : wearables) {
        // Zero means no picture. The skirt has 0 for the man and 1892 for the woman, so it is
        // painted on her alone.
        if (wearable.previewOnMan != 0)
            data.AddGump(wearable.previewOnMan, man.Wearing(wearable));
        if (wearable.previewOnWoman != 0)
            data.AddGump(wearable.previewOnWoman, woman.Wearing(wearable));
    }
}

/// The model as it would be worn, cut out and laid near the front of its tile.
Painting PaintTakenOff(const Sculpture& model, float yaw, float scale)
{
    const Sighting sighting(model, kPortraitView, Stance().Yawed(yaw).Scaled(scale));
    Rect area = sighting.Bounds();
    // The bounds end at the model's lowest point; this leaves eight empty rows beneath it.
    area.bottom += 8;
    return sighting.Paint(area);
}

void AddWornItems(SampleData& data, const std::vector<Wearable>& wearables)
{
    constexpr int kLastHeldLayer = 2, kMountLayer = 25;
    // The number is passed apart from the wearable, so that one garment can be entered under
    // several.
    const auto add = [&data](GraphicId graphic, const Wearable& wearable) {
        // Hair and beards get neither an article nor a partial hue, and 255 where other things
        // have 3.
        const bool grows = wearable.layer == kHairLayer || wearable.layer == kBeardLayer;
        const bool isHeld = wearable.layer <= kLastHeldLayer;
        const RawStaticTile tile{wearable.name,
                                 Flag::kWearable | (grows ? 0 : Flag::kArticleA | Flag::kPartialHue),
                                 1,
                                 grows ? 255 : 3,
                                 wearable.layer,
                                 wearable.animation};
        // Item art is modelled on the man, whoever may wear it. Held things are turned the other
        // way and drawn 1.15 times as large.
        data.AddStatic(
            graphic, tile,
            PaintTakenOff(wearable.model({kPortraitPose, Sex::Male}), isHeld ? 35 : -35, isHeld ? 1.15f : 1));
    };
    for (const Wearable& wearable : wearables)
        add(wearable.graphic, wearable);
    // The 3D program's character creation dresses its figure in things of fixed numbers: the same clothes again.
    constexpr std::pair<GraphicId, GraphicId> kCreationClothes[] = {
        {5399, SampleArt::kShirt}, {5422, SampleArt::kPants}, {5398, SampleArt::kSkirt}, {5903, SampleArt::kBoots}};
    // The copy keeps the garment's name, layer and animation: 5399 is a shirt on layer 5 with
    // animation 442, and so shares the shirt's worn pictures.
    for (const auto& [graphic, same] : kCreationClothes)
        for (const Wearable& wearable : wearables)
            if (wearable.graphic == same)
                add(graphic, wearable);
    // The horse is no Wearable, so it gets an item here but no paperdoll picture.
    data.AddStatic(SampleArt::kHorseMount, {"horse", Flag::kArticleA, 1, 255, kMountLayer, SampleBody::kHorse},
                   PaintTakenOff(ModelHorse({}), 30, 0.6f));
}

void AddPortraits(SampleData& data)
{
    const std::vector<Wearable> wearables = ListWearables();
    AddPaperdolls(data, wearables);
    AddPreviews(data, wearables);
    AddWornItems(data, wearables);
}

// AddPortraits is local to this file, and constructing this object at start-up is what hands it
// on.
const SampleContent kContent(AddPortraits);

} // namespace
