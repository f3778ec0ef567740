// What a scene is furnished with: one function, in a file of its own, for each topic.
#pragma once

#include "test_server/scene/scene.h"

/// Calls every `Add...(Scene&)` below. The player and the backpack are there already.
void AddFeatures(Scene& scene);

void AddDocuments(Scene& scene);
void AddQuestions(Scene& scene);
void AddWalking(Scene& scene);
void AddSpeech(Scene& scene);
void AddClicking(Scene& scene);
void AddWarMode(Scene& scene);
void AddVitals(Scene& scene);
void AddSkills(Scene& scene);
void AddMagic(Scene& scene);
void AddFight(Scene& scene);
void AddSounds(Scene& scene);
void AddBelongings(Scene& scene);
void AddCarrying(Scene& scene);
void AddPaperdolls(Scene& scene);
void AddShop(Scene& scene);
void AddTrade(Scene& scene);
void AddTargeting(Scene& scene);
void AddRaceChange(Scene& scene);
void AddDoors(Scene& scene);
void AddWanderers(Scene& scene);
void AddMahjongTable(Scene& scene);
void AddCheckerboard(Scene& scene);
void AddParty(Scene& scene);
void AddConferences(Scene& scene);
void AddQuestionnaire(Scene& scene);
void AddHousing(Scene& scene);
void AddContextMenus(Scene& scene);
void AddSights(Scene& scene);
void AddFlood(Scene& scene);

// The two ways to describe objects. The server adds the one that it has announced.
void AddPropertyLists(Scene& scene);
void AddEquipmentInfo(Scene& scene);

void AddPlayer(Scene& scene, const std::string& name, const Appearance& appearance);
/// A clothed human.
SceneObject& AddPerson(Scene& scene, const std::string& name, const Appearance& appearance, TilePos position);
/// The player's.
SceneObject& GetBackpack(Scene& scene);
