/*
 * Collects the choices for a new character in `CreationValues` and sends them to the server. The
 * name and looks must be stored before either submit function runs, because both send the shared
 * `NewCharacter` as it stands. `SubmitCreation` finds a slot and turns a place in the city list
 * into the server's number, then goes on through `SubmitCreationInSlot`.
 */
#include "session/creation/creation.h"

#include <algorithm>

#include "data/file_manager.h"
#include "platform/random.h"
#include "session/login/login_choices.h"
#include "session/login/login_steps.h"
#include "settings/account_settings.h"
#include "settings/character_names.h"
#include "settings/settings_in_use.h"

namespace {

constexpr std::size_t kShortestName = 2;
constexpr int kRandomCityCount = 9;

int FindFreeSlot()
{
    const auto& slots = LoginData::Get().characters;
    // When no name is empty the search ends one past the last slot, and the clamp holds the result
    // at `kCharacterSlots - 1`.
    const auto free = std::ranges::find_if(slots, &std::string::empty, &CharacterSlot::name);
    return std::min(static_cast<int>(free - slots.begin()), kCharacterSlots - 1);
}

} // namespace

void LoadProfessionFile()
{
    // A failed read leaves the list empty, so the next call tries the file again.
    ProfessionList& professions = CreationValues::Get().professions;
    if (professions.Entries().empty())
        professions = ProfessionList(AsText(FileManager::readWholeFile("prof.txt").value_or(Bytes{})));
}

std::string_view FindNameProblem(std::string_view name, const NameRules& rules)
{
    if (name.size() < kShortestName)
        return "Your character name is too short.";
    // A true answer means here that the name is refused.
    if (ValidateCharacterName(name))
        return rules.invalid;
    if (name.ends_with('.'))
        return "Your character name may not end with a period('.').";
    return !rules.preset.empty() && name == rules.preset ? rules.invalid : "";
}

void StoreNameAndLooks(std::string_view name, const Looks& looks)
{
    NewCharacter& character = CreationValues::Get().character;
    character.name = name;
    character.female = looks.female;
    character.elf = looks.elf;
    character.skinHue = looks.skinHue;
    character.hairStyle = looks.Hair().item;
    character.hairHue = looks.hairHue;
    character.beardStyle = looks.Beard().item;
    character.beardHue = looks.beardHue;
    character.shirtHue = looks.shirtHue;
    character.pantsHue = looks.pantsHue;
}

std::vector<int> ListStartingCities()
{
    std::vector<int> named;
    for (int place = 0; const StartingCity& city : LoginData::Get().cities) {
        if (!city.label.empty())
            named.push_back(place);
        // Unnamed cities count too, so the numbers stay places in the full list: the labels "A",
        // "", "C" give 0 and 2.
        ++place;
    }
    return named;
}

int PickRandomCity()
{
    const std::vector<int> cities = ListStartingCities();
    // At most the first nine named places take part: 12 of them give `RandomInt(9)`, 3 give
    // `RandomInt(3)`.
    return cities.empty() ? -1 : cities[RandomInt(std::min(static_cast<int>(cities.size()), kRandomCityCount))];
}

void SubmitCreation(int city)
{
    const auto& cities = LoginData::Get().cities;
    // A place outside the list, such as the -1 of `PickRandomCity`, sends the default city of a
    // fresh `NewCharacter`.
    const bool known = city >= 0 && city < static_cast<int>(cities.size());
    SubmitCreationInSlot(FindFreeSlot(), known ? static_cast<std::uint8_t>(cities[static_cast<std::size_t>(city)].index)
                                               : NewCharacter().cityIndex);
}

void SubmitCreationInSlot(int slot, std::uint8_t cityIndex)
{
    NewCharacter& character = CreationValues::Get().character;
    character.shardIndex = static_cast<std::uint8_t>(AccountSettings::Get().lastServerId);
    character.cityIndex = cityIndex;
    character.slot = slot;

    // Every slot before it is taken, so it will be listed in the row of its own number.
    RememberCharacter(character.name, character.slot, character.slot);
    SettingsInUse::Get().speechHue = SettingsInUse::kDefaultSpeechHue;
    SettingsInUse::Get().emoteHue = SettingsInUse::kDefaultEmoteHue;
    CreateCharacter(character);
}
