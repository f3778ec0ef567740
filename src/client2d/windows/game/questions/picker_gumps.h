// The server's menus. Each answers exactly once, as it closes; closed without a choice, it cancels.
#pragma once

#include "client2d/windows/game/documents/parchment_window.h"
#include "seam/question_ui.h"

class CRowListGump;

class CPickerGump : public CParchmentWindow {
protected:
    explicit CPickerGump(PickerMenu menu);

    /// Call it once the rows are in the list.
    void FitToRows(const std::vector<std::pair<ButtonArts, GumpAction>>& buttons);
    void Choose(std::optional<int> option);
    void OnClose() override;

    PickerMenu menu_;
    CRowListGump& list_;

private:
    std::optional<int> choice_;
};

/// A click on an item chooses it.
class CObjPickerGump : public CPickerGump {
public:
    explicit CObjPickerGump(const PickerMenu& menu);
};

/// A click marks a line; OK or a double click chooses it.
class CStringPickerGump : public CPickerGump {
public:
    explicit CStringPickerGump(const PickerMenu& menu);

private:
    void Mark(int option);

    std::vector<CGump*> marks_;
    std::optional<int> marked_;
};
