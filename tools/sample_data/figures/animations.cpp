// Films every body and every worn thing in each action and each of the five stored directions.
#include <future>

#include "base/text.h"
#include "sample_data/catalog.h"
#include "sample_data/figures/creatures.h"
#include "sample_data/figures/people.h"
#include "sample_data/sample_data.h"

namespace {

// Each direction is a further 45 degrees round, so five of them cover the half turn from facing
// the viewer to facing away.
constexpr int kStoredDirections = 5;

// One motion, which several actions may share. `motion` turns a moment between 0 and 1 into a
// pose, and `frames` is how many moments Film takes of it.
template <class Pose>
struct Clip {
    std::vector<int> actions; ///< Those that show it.
    int frames;
    Pose (*motion)(float);
    bool loops = false;
};

constexpr bool kLoops = true;

// A corpse is the last frame of its body's death.
const Clip<FigurePose> kHumanClips[] = {
    {{0, 1}, 10, Walking, kLoops},
    {{2, 3}, 10, Running, kLoops},
    {{4}, 1, Standing},
    {{5}, 5, Glancing},
    {{6}, 5, Stretching},
    {{7, 8}, 1, Guarding},
    {{9, 11, 12, 13}, 7, Slashing},
    {{10, 14, 18, 19, 31}, 7, Thrusting},
    {{15}, 10, Advancing, kLoops},
    {{16}, 7, Casting},
    {{17}, 7, Invoking},
    {{20, 30}, 5, Flinching},
    {{21}, 6, FallingBack},
    {{22}, 6, FallingForward},
    {{23, 25}, 5, Riding, kLoops},
    {{24}, 5, Galloping, kLoops},
    {{26, 27, 28, 29}, 7, SlashingMounted},
    {{32}, 5, Bowing},
    {{33, 34}, 5, Waving},
};

// The troll borrows the people's motions under its own action numbers: 2 is a fall here but a run
// there. Each action from 0 to 21 stands in one clip only, since a second entry would overwrite
// the record of the first.
const Clip<FigurePose> kTrollClips[] = {
    {{0}, 10, Walking, kLoops},
    {{19}, 10, Running, kLoops},
    {{1}, 1, Standing},
    {{2}, 4, FallingBack},
    {{3}, 4, FallingForward},
    {{4, 6, 7, 8, 9}, 7, Slashing},
    {{5}, 7, Thrusting},
    {{10, 15, 16, 21}, 5, Flinching},
    {{12, 13, 14, 20}, 7, Invoking},
    {{11, 17}, 5, Glancing},
    {{18}, 5, Stretching},
};

// Half a sine wave: five frames give 0, 0.71, 1, 0.71 and 0, so the movement starts and ends at
// rest.
float ThereAndBack(float moment)
{
    return std::sin(moment * kFullTurn / 2);
}

const Clip<BeastPose> kBeastClips[] = {
    {{0},
     5,
     [](float t) {
         return BeastPose{t, 20};
     },
     kLoops},
    {{1},
     5,
     [](float t) {
         return BeastPose{t, 40, true, 12};
     },
     kLoops},
    {{2}, 1, [](float) { return BeastPose{}; }},
    {{3, 9, 11}, 5, [](float t) { return BeastPose{.stoop = 70 * ThereAndBack(t)}; }},
    {{4, 7, 10}, 5, [](float t) { return BeastPose{.stoop = -25 * ThereAndBack(t)}; }},
    {{5, 6},
     5,
     [](float t) {
         // The phase stands still while the stride opens and closes, so the legs reach out once
         // instead of running.
         return BeastPose{0.05f, 40 * ThereAndBack(t), true, 35 * ThereAndBack(t)};
     }},
    {{8},
     6,
     [](float t) {
         // The square makes the fall gather speed: the six frames lie at 0, 3.6, 14.4, 32.4, 57.6
         // and 90 degrees. Action 12 is the same fall to the other side.
         return BeastPose{0.1f, 18 * t, true, 30 * t, 90 * t * t};
     }},
    {{12},
     6,
     [](float t) {
         return BeastPose{0.1f, 18 * t, true, 30 * t, -90 * t * t};
     }},
};

/// One frame of each body that is seen in a pose.
using Shots = std::map<BodyId, RawFrame>;
using Records = std::map<int, IndexedRecord>;

RawFrame FrameOf(const Sighting& sighting)
{
    // A layer that is wholly hidden still needs a frame, since a missing one ends the drawing of its mobile.
    const Rect bounds = sighting.Bounds().IsEmpty() ? Rect{0, 0, 1, 1} : sighting.Bounds();
    // The negated origin tells where the model's own zero point lies within the picture: bounds
    // that start at (-20, -60) give (20, 60). The frames of a reel differ in size, and this keeps
    // them in register.
    return {sighting.Paint(bounds).ToRaw(), -bounds.Origin()};
}

/// The client lays the pictures of horse, body and clothes over each other, so each leaves out what should hide it.
Shots ShootPeople(const FigurePose& pose, const Stance& facing, const std::vector<Wearable>& wearables)
{
    // On foot the horse is an empty sculpture, so the same code serves both cases with nothing in
    // front of the body.
    const Sculpture horse = pose.mounted ? ModelHorse({}) : Sculpture();
    const Sighting mount(horse, kPortraitView, facing);
    const Person man(pose, Sex::Male);
    Sculpture rider = ModelBody(man);
    Shots shots;
    shots[SampleBody::kMan] = FrameOf({rider, kPortraitView, facing, &mount});
    shots[SampleBody::kWoman] = FrameOf({ModelBody({pose, Sex::Female}), kPortraitView, facing, &mount});

    // This has to follow the man's own shot, or the horse would be in his picture. From here on
    // the rider serves only as cover for the clothes, which are modelled on the man alone.
    // `In({})` first goes back to the plain stance, so that the horse is not placed relative to a
    // part of the body.
    rider.In({}).Add(horse);
    const Sighting cover(rider, kPortraitView, facing);
    for (const Wearable& wearable : wearables)
        shots[wearable.animation] = FrameOf({wearable.model(man), kPortraitView, facing, &cover});
    return shots;
}

// Shoots each clip frame by frame and sorts the shots into one reel per body, because a record
// holds all frames of one body in one action and direction.
template <class Clips, class Shoot>
void Film(Records& records, const Clips& clips, int direction, Shoot shoot)
{
    for (const auto& clip : clips) {
        std::map<BodyId, std::vector<RawFrame>> reels;
        for (int frame = 0; frame < clip.frames; ++frame) {
            // A loop stops short of 1, where its first frame would come again: ten frames run from
            // 0 to 0.9. Other clips reach their end: seven frames run from 0 to 1 in sixths. The
            // outer `max` keeps a single frame from dividing by zero.
            const float moment = static_cast<float>(frame) / std::max(clip.loops ? clip.frames : clip.frames - 1, 1);
            for (auto& [body, shot] : shoot(clip.motion(moment)))
                reels[body].push_back(std::move(shot));
        }
        for (const auto& [body, reel] : reels) {
            // Encoded once per clip, then copied to every action that shows it.
            const IndexedRecord record = EncodeAnimation(reel);
            for (const int action : clip.actions)
                records[AnimationRecordNumber(body, action, direction)] = record;
        }
    }
}

/// Direction 0 faces the viewer, and 4 faces away.
Records FilmDirection(int direction)
{
    // The models face south, which is direction 1 and needs no turn; direction 0 is turned by -45
    // degrees and direction 4 by 135.
    const Stance facing = Stance().Yawed(45.f * (direction - 1));
    const std::vector<Wearable> wearables = ListWearables();
    const auto shot = [&](const Sculpture& model) { return FrameOf({model, kPortraitView, facing}); };
    Records records;
    Film(records, kHumanClips, direction, [&](const FigurePose& pose) { return ShootPeople(pose, facing, wearables); });
    Film(records, kTrollClips, direction, [&](const FigurePose& pose) {
        return Shots{{SampleBody::kTroll, shot(ModelTroll(pose))}};
    });
    Film(records, kBeastClips, direction, [&](const BeastPose& pose) {
        return Shots{{SampleBody::kHorse, shot(ModelHorse(pose))}, {SampleBody::kWolf, shot(ModelWolf(pose))}};
    });
    return records;
}

void AddBodyTables(SampleData& data)
{
    // Added to a body's number it gives that of its ghost: 400 leads to 402, and 605 to 607.
    constexpr int kToGhost = 2;
    std::string types =
        Format("%d MONSTER 8\n%d ANIMAL 0\n%d ANIMAL 0\n", SampleBody::kTroll, SampleBody::kHorse, SampleBody::kWolf);
    for (const int body : {SampleBody::kMan, SampleBody::kWoman, SampleBody::kElfMan, SampleBody::kElfWoman})
        types += Format("%d HUMAN 0\n%d HUMAN 0\n", body, body + kToGhost);
    for (const Wearable& wearable : ListWearables())
        types += Format("%d EQUIPMENT 0\n", wearable.animation);
    data.AddFile("mobtypes.txt", AsBytes(types));

    // At this size an elf looks like anybody else.
    const std::string elves = Format("%d {%d} 0\n%d {%d} 0\n", SampleBody::kElfMan, SampleBody::kMan,
                                     SampleBody::kElfWoman, SampleBody::kWoman);
    // No elf is filmed: these lines send body 605 to the records of 400, and 606 to those of 401.
    // Corpses need the same table.
    data.AddFile("body.def", AsBytes(elves));
    data.AddFile("corpse.def", AsBytes(elves));
}

void AddAnimations(SampleData& data)
{
    std::vector<std::future<Records>> directions;
    directions.reserve(kStoredDirections);
    // Each direction fills a map of its own, so the tasks share no records. The launch policy
    // makes them really run side by side; without it they could be put off until `get`.
    for (int direction = 0; direction < kStoredDirections; ++direction)
        directions.push_back(std::async(std::launch::async, FilmDirection, direction));
    // Only this thread touches `data`. `get` waits for its task, and passes on an exception thrown
    // there.
    for (std::future<Records>& direction : directions) {
        for (auto& [number, record] : direction.get())
            data.AddAnimation(number, std::move(record));
    }
    AddBodyTables(data);
}

const SampleContent kContent(AddAnimations);

} // namespace
