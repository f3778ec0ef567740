// The account's characters: play one, delete one or make a new one.
#pragma once

#include "client2d/windows/login/login_step.h"
#include "settings/setting_values.h"

class ToggleControl;

/// Shows the named slots of `LoginData` in rows without gaps.
class CLoginGump : public CLoginStepGump {
public:
    CLoginGump();

    /// After the list has changed. The selection stays on its row.
    void Refill();
    int GetCharacterCount() const { return static_cast<int>(slots_.size()); }
    /// Takes it out of the list. The selection stays on its row, which may now be empty.
    void RemoveSelectedCharacter();

    void PlayCharacter();
    void DeleteCharacter();
    void CreateNewCharacter();

    void OnEnter() override { PlayCharacter(); }
    void OnEscape() override;

protected:
    void Paint(Surface canvas) override;

private:
    void AddRow(int row, int left);
    void Select(int row);
    /// The selected character's slot in the server's list; none on an empty row.
    std::optional<int> SelectedSlot() const;
    void OnRowDoubleClicked();
    void Ask(CGump& question);
    void ConfirmPlayCharacter(int slot, std::string_view password);
    void ConfirmDeleteCharacter(int slot);

    std::array<CFramedInputControl*, kCharacterSlots> rows_{};
    std::vector<int> slots_; ///< Of each filled row.
    int selected_ = 0;
    CButtonGump* newButton_;
    ToggleControl* serverSettings_ = nullptr;
};
