// The 3D model tables: "models.txt" from the lines that the models added, the animation name lists of the
// categories, the animation speeds and the stitching rules of the worn models.
#include <cstdio>

#include "sample_data/figures/hair_styles.h"
#include "sample_data/models/model_making.h"

namespace {

constexpr const char* kHumanList = R"(0 WALK
1 WALK_ARMED
2 RUN
3 RUN_ARMED
4 STAND
5 IDLE
7 STAND_COMBAT
9 ATTACK_SLASH
11 ATTACK_BASH
16 CAST
20 GET_HIT
21 DIE_BACK
22 DIE_FORWARD
23 MOUNT_WALK
24 MOUNT_RUN
25 MOUNT_STAND
26 MOUNT_ATTACK
32 BOW
33 SALUTE
35 SIT
36 STAND_HOLD
37 STAND_HOLD_2H
)";

// "FLY" has no files of its own: the monsters fly by running.
constexpr const char* kMonsterList = R"(0 WALK
1 STAND
2 DIE_BACK
3 DIE_FORWARD
4 ATTACK1
5 ATTACK2
10 GET_HIT
12 CAST
17 IDLE
19 FLY
22 RUN
)";

constexpr const char* kAnimalList = R"(0 WALK
1 RUN
2 STAND
5 ATTACK
7 GET_HIT
8 DIE
9 IDLE
)";

constexpr const char* kSeaList = "3 IDLE\n";

constexpr const char* kSpeeds = R"(400 2 1.15
400 3 1.15
400 24 1.1
1 0 0.85
200 1 1.2
225 1 1.3
)";

// Each worn model says which regions it covers; a hat takes the hair off (the head stays under it), a robe takes the
// place of trousers and shirt, and trousers put a belted torso in place of the bare one.
constexpr const char* kStitching = R"(// The regions that worn models cover, and what they replace.
ver 1

# 440 1440
covers FEET LOWER_LEGS_BOTTOM
#enddef

# 441
covers PELVIS UPPER_LEGS_TOP UPPER_LEGS_BOTTOM LOWER_LEGS_TOP
replace 2009 with 2013
#enddef

# 1441
covers PELVIS UPPER_LEGS_TOP UPPER_LEGS_BOTTOM LOWER_LEGS_TOP
replace 3009 with 3013
#enddef

# 442 1442
covers TORSO UPPER_ARMS_TOP UPPER_ARMS_BOTTOM NECK
#enddef

# 443 1443
remove %s
#enddef

# 444 1444
covers TORSO NECK
#enddef

# 446 1446
covers TORSO NECK UPPER_ARMS_TOP UPPER_ARMS_BOTTOM LOWER_ARMS_TOP LOWER_ARMS_BOTTOM PELVIS UPPER_LEGS_TOP UPPER_LEGS_BOTTOM LOWER_LEGS_TOP
remove 441 1441 442 1442 447 1447
#enddef

# 447 1447
covers PELVIS UPPER_LEGS_TOP
#enddef

)";

void AddTables(SampleData& data)
{
    std::string table = "// id category animations colour grasp scale-x scale-y scale-z name\n";
    for (const ModelLine& line : ModelLines()) {
        char text[200];
        std::snprintf(text, sizeof text, "%d %d %d %08X %d %.2f %.2f %.2f %s\n", line.id, line.category,
                      line.animationSource, line.colour, line.grasp, static_cast<double>(line.scale),
                      static_cast<double>(line.scale), static_cast<double>(line.scale), line.name.c_str());
        table += text;
    }
    const auto add = [&](const char* name, std::string_view text) {
        data.AddFile(std::string("models/") + name, AsBytes(text));
    };
    add("models.txt", table);
    add("human.lst", kHumanList);
    add("monster.lst", kMonsterList);
    add("animal.lst", kAnimalList);
    add("sea.lst", kSeaList);
    add("animationspeeds.txt", kSpeeds);
    AddShadowBlob(data);
    // A hat takes off every style of hair, on a man and on a woman.
    std::string hair;
    for (std::size_t i = 0; i < SampleHairStyles().size(); ++i)
        if (!SampleHairStyles()[i].IsBeard())
            for (const int woman : {0, 1000})
                hair += (hair.empty() ? "" : " ") + std::to_string(kFirstHairAnimation + i + woman);
    std::string stitching = kStitching;
    stitching.replace(stitching.find("%s"), 2, hair);
    data.AddFile("stitchin.def", AsBytes(stitching));
}

const SampleContent kTables(AddTables);

} // namespace
