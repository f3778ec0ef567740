// The second step of character creation: the name, the gender, the race and the looks.
#pragma once

#include "client2d/windows/login/creation/looks_editor.h"
#include "client2d/windows/login/login_step.h"

class InputControl;

class CCharCreationGump : public CLoginStepGump {
public:
    CCharCreationGump();

    const Looks& GetLooks() const { return editor_->GetLooks(); }
    void ChooseGender(bool female);
    void ChooseRace(bool elf);

    void SubmitCharacterAppearance();
    void ReturnToProfessionGump();

    void OnEnter() override { SubmitCharacterAppearance(); }
    void OnEscape() override { ReturnToProfessionGump(); }

protected:
    void Paint(Surface canvas) override;
    void TakeKeyboard() override;

private:
    /// A mark and a word, either of which chooses. Gives the mark.
    CButtonGump& AddOption(Point at, ButtonArts word, int tooltipNumber, const GumpAction& choose);
    void UpdateMarks();

    CLooksEditor* editor_;
    InputControl* name_;
    std::array<CButtonGump*, 2> genderMarks_{};
    std::array<CButtonGump*, 2> raceMarks_{};
};

/// Of one of several options.
ButtonArts GetMarkArts(bool chosen);
