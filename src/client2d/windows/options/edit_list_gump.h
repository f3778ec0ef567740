// A column of one-line entries that ends with a free one while there is room. Filling that appends another; emptying
// an entry removes it.
#pragma once

#include "client2d/ui/controls/input_control.h"
#include "client2d/windows/options/scrolling_column.h"

struct EditListOptions {
    GumpArtId art = kNoGumpArt; ///< The background; the next art marks the lines that are in use.
    int maximumEntries = 0;
    /// Entries are filled by double-clicking them and targeting a player, and removed with Delete.
    bool pickPlayers = false;
    GumpFont font = GumpFont::Ascii(1);
    int entryLeft = 10;
    int arrowShift = 0;
};

class CEditListGump : public CScrollingColumn {
public:
    struct Entry {
        CUnicodeString text;
        std::uint32_t number = 0; ///< A picked player's serial.
    };

    CEditListGump(Point at, EditListOptions options);

    void SetEntries(const std::vector<Entry>& entries);
    /// Without the free one.
    std::vector<Entry> Entries() const;

    void OnChar(char16_t code) override;
    void OnTab() override;
    void OnFocusLost() override { Select(nullptr); }

protected:
    void Paint(Surface canvas) override;
    Point RowPosition(int line) const override;

private:
    void AddEntry(const Entry& entry);
    bool IsFree(const InputControl& field) const;
    void KeepFreeEntry();
    void RemoveEntry(InputControl& field);
    void EntryChanged(InputControl& field);
    void Select(InputControl* field);
    void FocusEntry(int index);

    EditListOptions options_;
    WeakHandle<InputControl> selected_;
};

/// A list becomes a Unicode one by its font.
using CUnicodeEditListGump = CEditListGump;
