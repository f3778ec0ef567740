// The human body and everything that is worn on it.
#pragma once

#include "sample_data/figures/pose.h"
#include "sample_data/paint/sculpture.h"

enum class Sex { Male, Female };

/// A posed person. Clothes made for a man also cover a woman, though less becomingly.
struct Person {
    Person(const FigurePose& pose, Sex itsSex) : bones(pose, itsSex == Sex::Male ? 7.2f : 6.6f), sex(itsSex) {}

    Skeleton bones;
    Sex sex;
};

Sculpture ModelBody(const Person& person);
Sculpture ModelElfBody(const Person& person);

/// Something worn. Cloth and hair are grey, for the client to hue.
struct Wearable {
    GraphicId graphic;
    const char* name;
    int layer;
    BodyId animation;
    std::function<Sculpture(const Person&)> model;
    /// Its pictures in character creation, where it has any.
    GumpArtId previewOnMan = 0;
    GumpArtId previewOnWoman = 0;
};

constexpr int kHairLayer = 11, kBeardLayer = 16;

std::vector<Wearable> ListHairAndBeards();
/// Those and the clothes and arms.
std::vector<Wearable> ListWearables();
