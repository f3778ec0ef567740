// The professions that character creation offers, from prof.txt.
#pragma once

#include <string>
#include <vector>

#include "base/ids.h"

struct ProfessionEntry {
    struct Skill {
        int id = 0;
        int value = 0;
    };

    std::string name; ///< What the lists of children know it by.
    std::string trueName;
    int id = 0; ///< Sent to the server.
    MessageId nameMessage = 0;
    MessageId descriptionMessage = 0;
    GumpArtId art = 0; ///< The next one is for a pressed button.
    bool category = false;
    bool topLevel = false;
    int strength = 0;
    int dexterity = 0;
    int intelligence = 0;
    std::vector<Skill> skills;
    std::vector<std::string> children;
};

class ProfessionList {
public:
    ProfessionList() = default;
    /// A keyword without a value, or before the first "Begin", is skipped; a name is cut to 127 characters. A line
    /// longer than 254 characters goes on as a line of its own.
    explicit ProfessionList(std::string_view fileText);

    const std::vector<ProfessionEntry>& Entries() const { return entries_; }
    // These give the first match, or null.
    const ProfessionEntry* FindByName(std::string_view name) const;
    const ProfessionEntry* FindById(int id) const;
    /// The last entry whose children name it, or null.
    const ProfessionEntry* FindParent(const ProfessionEntry& child) const;

private:
    std::vector<ProfessionEntry> entries_;
};

/// The skill's number by the name that prof.txt uses for it, or -1.
int SkillIdFromName(std::string_view name);
/// False for the skills that a new character cannot have.
bool IsCreationSkill(int skill);
