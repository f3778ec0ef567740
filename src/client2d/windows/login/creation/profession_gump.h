// The first step of character creation: a preset profession, or stats and skills of the player's own.
#pragma once

#include "client2d/windows/login/creation/sliders.h"
#include "client2d/windows/login/login_step.h"

class CScrollChoiceGump;
struct ProfessionEntry;

/// An icon and a name. Without an entry it stands for the custom profession.
class CProfessionButtonGump : public CButtonGump {
public:
    CProfessionButtonGump(Point at, const ProfessionEntry* entry, GumpAction action);

    CUnicodeString GetTooltipText(Point) override { return description_; }

protected:
    void Paint(Surface canvas) override;

private:
    GumpArtId icon_;
    GumpArtId litIcon_;
    CUnicodeString label_;
    CUnicodeString description_;
};

class CProfessionGump : public CLoginStepGump {
public:
    CProfessionGump();

    /// The children of a category, or without one the top level.
    void ShowPage(const ProfessionEntry* category);
    void Next();
    void Back();

protected:
    void Paint(Surface canvas) override;

private:
    static constexpr int kSkillCount = 3;

    void AddSkillChoices();
    void AddProfessionButton(const ProfessionEntry* entry);
    void ClearPage();
    void ShowCustomPage();
    void ChoosePreset(const ProfessionEntry& entry);
    void SetCustomControlsVisible(bool shown);
    void StoreCreationValues();

    CSliderGroup stats_;
    CSliderGroup skills_;
    std::array<CFramedInputControl*, kSkillCount> skillFields_{};
    std::array<int, kSkillCount> skillIds_{}; ///< 0 until chosen.
    CScrollChoiceGump* skillList_ = nullptr;
    int skillBeingChosen_ = 0;
    int professionId_ = 0;
    const ProfessionEntry* category_ = nullptr;
    std::vector<CGump*> buttons_;
};
