// The later steps of a new character: the professions of prof.txt, of which a ready-made one creates the character
// at once in a random city; the panel of the player's own strength, dexterity, intelligence and three skills, each
// triple held at its total; and the choice of the starting city, after which the request goes to the server.
#pragma once

#include <array>
#include <string_view>

#include "client3d/windows/interface_gump.h"
#include "session/creation/professions.h"

class CBaseList;

struct InterfaceRegistry;

namespace ProfessionId {
constexpr int kProfession = 60030;
constexpr int kCityChoice = 60034;
constexpr int kOptions = 110007;
constexpr int kDescription = 30008;
constexpr int kBack = 10019;
constexpr int kAccept = 10020;
constexpr int kUp = 10050;
constexpr int kOptionName = 30013;
constexpr int kOptionButton = 10049;
constexpr int kFirstStatSlider = 120003;
constexpr int kFirstSkillSlider = 120006;
constexpr int kFirstSkillList = 110008;
constexpr int kSkillName = 30014;
constexpr int kCitySelector = 45002;
constexpr int kCityText = 30020;
} // namespace ProfessionId

namespace ProfessionText {
constexpr MessageId kChooseProfession = 1061225;
constexpr MessageId kAdvanced = 1061226;
constexpr MessageId kUnknownCity = 1074235;
constexpr MessageId kFirstCity = 1075072;
constexpr int kCities = 9;
} // namespace ProfessionText

/// Moves the other two of a triple so that the three keep their total, each within its bounds. `v` is the one that
/// the player moved.
void RebalanceTriple(int& a, int& b, int v, int maximum, int minimum, int total);

/// The description of a starting city, 0 to 8.
CUnicodeString GetCityDescription(int city);

class CInterfaceAdvancedProfessionGump : public CInterfaceGump {
public:
    CInterfaceAdvancedProfessionGump();
    void OnChildAdded(CElement* child) override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;
    void Refresh() override;
    /// With the marks on, the sliders and lists only show their values.
    void SetReadOnly(bool readOnly);
    /// The values into the creation record.
    void StoreValues() const;

    int strength = 26;
    int dexterity = 26;
    int intelligence = 28;
    std::array<int, 3> skillValues{33, 33, 34};
    std::array<int, 3> skillNumbers{0, 0, 0};
    std::array<WeakHandle<CElement>, 3> statSliders;
    std::array<WeakHandle<CElement>, 3> skillSliders;
    std::array<WeakHandle<CBaseList>, 3> skillLists;
};

class CInterfaceProfessionGump : public CInterfaceGump {
public:
    CInterfaceProfessionGump();
    void OnChildAdded(CElement* child) override;
    bool RouteMessage(CElement* sender, std::string_view message, CElement* from) override;
    void Animate() override;
    CUnicodeString GetToolTipText() const override { return descriptionText; }

    void ShowProfessionOptions(const ProfessionEntry* entry);
    void SelectProfession(const ProfessionEntry* entry);
    CInterfaceAdvancedProfessionGump* ShowAdvancedProfession(bool readOnly);
    CUnicodeString GetProfessionName(int number) const;
    CUnicodeString GetProfessionDescription(int number) const;
    /// The n-th entry of the file that stands at the top level, or null.
    const ProfessionEntry* TopLevelEntry(int n) const;
    const ProfessionEntry* Parent(const ProfessionEntry* entry) const;
    bool IsPanelShown() const;

    WeakHandle<CBaseList> optionList;
    WeakHandle<CElement> descriptionArea;
    CUnicodeString descriptionText;
    const ProfessionEntry* current = nullptr;
    WeakHandle<CInterfaceAdvancedProfessionGump> panel;

private:
    void AddProfessionOption(const ProfessionEntry& entry, int number);
    void UpdateDescription();
    void ChooseAdvanced();
    void ChooseOption(int n);
    void GoUp();
    void AcceptSkills();
    void GoBack();
    void CreateAtOnce();
    void DescribeHovered();
};

class CInterfaceCityChoiceGump : public CInterfaceGump {
public:
    /// `layout` is empty for the city that a ready-made profession is given at random.
    explicit CInterfaceCityChoiceGump(bool withLayout);
    void OnChildAdded(CElement* child) override;
    void Refresh() override;
    bool RouteMessage(CElement* sender, std::string_view message, CElement* from) override;
    void SetCity(int n);

    int city = 0;
    WeakHandle<CElement> selector;

private:
    Ticks lastChoice_ = 0;
    bool chosenBefore_ = false;
};

/// The chosen profession and the record, to the server.
void SendCreateCharacter();
