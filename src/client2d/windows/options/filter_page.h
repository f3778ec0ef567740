// The options window's page for the obscenity filter, its password and word list, and the ignored players.
#pragma once

#include "client2d/windows/options/edit_list_gump.h"
#include "client2d/windows/options/page_builder.h"

class FilterPage {
public:
    static constexpr int kPage = 9;

    FilterPage(CGump& window, const OptionsScript& script);

    /// Asks for the password like everything else that weakens the filter.
    void ClearWords();
    /// Stores and saves the switches, the password and both lists.
    void Apply() const;

private:
    void BuildLists();
    void BuildSwitch(Point at, bool& setting);
    void BuildPasswordChange(std::span<const CUnicodeString> labels);

    /// Tells the player when the password field does not unlock the page.
    bool CheckPassword() const;
    void RevealWords();
    void BeginPasswordChange();
    void FinishPasswordChange();

    PageBuilder page_;
    InputControl* password_ = nullptr;
    InputControl* newPassword_ = nullptr;
    InputControl* confirmation_ = nullptr;
    CEditListGump* players_ = nullptr;
    CUnicodeEditListGump* words_ = nullptr;
    CGump* prompt_ = nullptr;
    CGump* promptArea_ = nullptr;
};
