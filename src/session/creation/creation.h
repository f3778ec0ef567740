// The new character, as the creation screens fill it in one after the other.
#pragma once

#include "base/singleton.h"
#include "net/requests/login_requests.h"
#include "session/creation/looks.h"
#include "session/creation/professions.h"

struct CreationValues : Singleton<CreationValues> {
    ProfessionList professions;
    NewCharacter character;
    bool customProfession = false; ///< The player set the stats and skills, and so also picks the city.
};

/// Reads prof.txt unless the list holds entries. Without the file it stays empty.
void LoadProfessionFile();

/// How each program words a refused name, and the preset text of its entry, which is no name either.
struct NameRules {
    std::string_view invalid = "Unacceptable name.";
    std::string_view preset;
};

/// What to tell the player when the name will not do; empty when it will.
std::string_view FindNameProblem(std::string_view name, const NameRules& rules = {});
void StoreNameAndLooks(std::string_view name, const Looks& looks);

/// The places in `LoginData::cities` that have a name.
std::vector<int> ListStartingCities();
/// One of those, for a preset profession; -1 when there is none.
int PickRandomCity();
/// Asks the server for the character, in the first free slot. `city` is a place in `LoginData::cities`, or -1.
void SubmitCreation(int city);
/// The same in a slot that the player's list chose, with the city as the server numbers it.
void SubmitCreationInSlot(int slot, std::uint8_t cityIndex);
