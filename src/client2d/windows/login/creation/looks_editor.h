// What character creation and the race change share: the styles on the left, the figure, and the colours on the right.
#pragma once

#include "client2d/ui/controls/button.h"
#include "client2d/ui/controls/control.h"
#include "session/creation/looks.h"

class CFramedInputControl;
class CHueControl;
class CPanelChoiceGump;
enum class HuePalette;

/// `at` is the corner of the left frame's column and the figure's row. A new character is shown dressed, and also gets
/// the colours of its clothes.
class CLooksEditor : public CControl {
public:
    CLooksEditor(Point at, const Looks& looks);

    const Looks& GetLooks() const { return looks_; }
    void SetGender(bool female);
    /// Also goes back to the hues that were last picked for that race, and closes the other race's pickers.
    void SetRace(bool elf);

protected:
    void Paint(Surface canvas) override;

private:
    struct ColourRow {
        HueId Looks::*hue;
        CPanelChoiceGump* label;
        CHueControl* humanPicker;
        CHueControl* elfPicker;
    };

    CFramedInputControl& AddStyleField(int row, std::string_view label, int font, int tooltipNumber, int Looks::*index);
    void AddColourRow(HueId Looks::*hue, int tooltipNumber, HuePalette human, HuePalette elf);
    CHueControl& AddPicker(HuePalette palette, int tooltipNumber);
    CHueControl& PickerOf(const ColourRow& row) const { return *(looks_.elf ? row.elfPicker : row.humanPicker); }
    std::string_view NameOf(const ColourRow& row) const;
    void OnStaticFieldClicked(CFramedInputControl& field);
    void RedrawPreview();
    void PaintFigure(Surface canvas, GumpArtId body) const;

    Looks looks_;
    CFramedInputControl* hairField_ = nullptr;
    CFramedInputControl* beardField_ = nullptr;
    CGump* beardLabel_ = nullptr;
    std::vector<ColourRow> colours_;
};

// The pictures of the words, for a button or a label.
ButtonArts GetGenderArts(bool female);
ButtonArts GetRaceArts(bool elf);
constexpr int kGenderTooltip = 1072211;
constexpr int GetRaceTooltip(bool elf)
{
    return elf ? 1072213 : 1072212;
}
