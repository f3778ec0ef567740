// The actions of one macro, a row each, and an empty row for the next while there is room.
#pragma once

#include "client2d/ui/controls/input_control.h"
#include "client2d/windows/options/scrolling_column.h"
#include "session/macros/macro.h"

/// A picker for the action and, as that needs, a picker or a text field for its argument.
class CMacroCmdGump : public CControl {
public:
    CMacroCmdGump(Point at, MacroAction action);

    const MacroAction& Action() const { return action_; }

    GumpAction onChanged;
    GumpAction onRemoved; ///< The player has picked "(NONE)".

private:
    InputControl& AddPicker(Point at, GumpArtId art);
    void BuildArgumentField();
    void OfferActions();
    void ActionPicked();

    MacroAction action_;
    InputControl& actionPicker_;
    WeakHandle<InputControl> argument_;
};

class CMacroListGump : public CScrollingColumn {
public:
    CMacroListGump(Point at, Size size);

    void SetActions(std::span<const MacroAction> actions);
    /// Without the empty row.
    std::vector<MacroAction> Actions() const;

protected:
    Point RowPosition(int line) const override;

private:
    void AddRow(const MacroAction& action);
    void KeepEmptyRow();
};
