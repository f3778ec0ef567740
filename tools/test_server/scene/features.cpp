/*
 * Calls the topic functions one after another on a scene that must already hold the player and the
 * backpack: AddDocuments reads the player's name at once, and AddHousing puts a deed into the
 * backpack.
 */
#include "test_server/scene/features.h"

void AddFeatures(Scene& scene)
{
    AddWalking(scene);
    AddSpeech(scene);
    AddClicking(scene);
    AddWarMode(scene);
    AddSounds(scene);
    AddBelongings(scene);
    AddCarrying(scene);
    AddPaperdolls(scene);
    AddShop(scene);
    AddTrade(scene);
    AddTargeting(scene);
    AddDoors(scene);
    AddWanderers(scene);
    AddMahjongTable(scene);
    AddCheckerboard(scene);
    AddVitals(scene);
    AddSkills(scene);
    AddMagic(scene);
    AddFight(scene);
    AddParty(scene);
    AddConferences(scene);
    AddQuestionnaire(scene);
    AddHousing(scene);
    AddDocuments(scene);
    AddQuestions(scene);
    AddContextMenus(scene);
    AddSights(scene);
    AddRaceChange(scene);
    AddFlood(scene);
}
