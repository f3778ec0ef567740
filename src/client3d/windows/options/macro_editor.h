// The macro editor, a page of the options window: the key of a macro with its Ctrl, Alt and Shift, and its ten rows
// of an action and its argument. It edits a copy of the player's macros and publishes the copy after every change.
#pragma once

#include <array>
#include <optional>

#include "client3d/ui/lists.h"
#include "client3d/ui/text_elements.h"
#include "client3d/windows/interface_gump.h"
#include "session/macros/macro_draft.h"

namespace MacroEditId {
constexpr int kEditor = 60036;
constexpr int kRow = 60037;
constexpr int kAlt = 140650;
constexpr int kCtrl = 140651;
constexpr int kShift = 140652;
constexpr int kKey = 140653;
constexpr int kRows = 140654;
constexpr int kNew = 140655;
constexpr int kDelete = 140656;
constexpr int kNext = 140657;
constexpr int kPrevious = 140658;
constexpr int kName = 140659;
constexpr int kArgumentText = 140675;
constexpr int kArgumentChoice = 140676;
constexpr int kAction = 140677;
} // namespace MacroEditId

/// The editor's numbers of the actions, 1 to 58, in the order of the program's table; 59 and 99 are no action.
constexpr int kMacroEditorActions = 58;
constexpr int kNewRowAction = 59;
constexpr int kNoAction = 99;

/// One row: an action and its argument.
class CMacroCommandItem : public CInterfaceGump {
public:
    CMacroCommandItem();

    void OnChildAdded(CElement* child) override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;
    void Refresh() override;

    bool IsUsed() const { return action >= 1 && action <= kMacroEditorActions; }
    void Clear();

    int action = kNewRowAction;
    int argument = 0;
    CUnicodeString text;

private:
    void FillChoices(CBaseList* list);

    WeakHandle<CBaseList> actions_;
    /// The row's own children that take the action's argument.
    WeakHandle<CBaseList> argumentChoices_;
    WeakHandle<CElement> argumentText_;
};

class CMacroEditGump : public CInterfaceGump {
public:
    static constexpr int kRowCount = 10;

    CMacroEditGump();

    void OnChildAdded(CElement* child) override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;
    void Refresh() override;
    void OnClosing() override;

    void AppendMacro();
    void CompactRows();
    void CommitRows();
    void Publish();
    void SetModifier(int toggle, bool held);
    void TakeKey(const CElement& entry);
    void TakeName(CElement& entry);

    MacroDraft& Draft() { return draft_; }
    CMacroCommandItem* Row(int index) const { return rows_[static_cast<std::size_t>(index)]; }

private:
    void ShowName();

    MacroDraft draft_;
    std::array<CMacroCommandItem*, kRowCount> rows_{};
    // The children that the editor uses, found as its layout adds them.
    WeakHandle<CBaseList> rowList_;
    WeakHandle<CTextArea> keyField_;
    WeakHandle<CTextArea> nameField_;
    WeakHandle<CElement> ctrlToggle_;
    WeakHandle<CElement> altToggle_;
    WeakHandle<CElement> shiftToggle_;
    bool refreshing_ = false;
};
