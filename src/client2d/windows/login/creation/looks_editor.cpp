/*
 * Edits one Looks value through two style fields and a set of hue pickers, and paints the figure
 * from it. Changes to a style, a hue, the gender or the race end in RedrawPreview, which corrects
 * the hair, refills the fields and copies the hue of each row's current picker into the Looks. The
 * pickers are thus the source of the colours, and looks_ holds the result that the painting and
 * GetLooks read. The pickers for both races exist from the start, so a change of race only
 * switches which one is read.
 */
#include "client2d/windows/login/creation/looks_editor.h"

#include "client2d/ui/controls/choice_list.h"
#include "client2d/ui/controls/list_box.h"
#include "client2d/ui/cursor.h"
#include "client2d/ui/pieces/pictures.h"
#include "client2d/windows/login/creation/hue_control.h"
#include "client2d/windows/login/login_step.h"
#include "data/hues.h"
#include "pixels/gump_background.h"

namespace {

constexpr Size kEditorSize{544, 337};
constexpr Size kFrameSize{151, 310};
constexpr Point kLeftFrame{0, 27};
constexpr Point kRightFrame{393, 27};
constexpr Point kFigure{156, 0};
constexpr Rect kPickerArea = Rect::At({407, 40}, {125, 280});
constexpr Point kFirstRow{15, 15};
constexpr Point kBelowLabel{0, 14};
constexpr int kRowStep = 45;
constexpr Size kFieldSize{121, 24};

constexpr GumpArtId kFrameArt = 3600;
constexpr GumpArtId kListFrameArt = 3000;
constexpr GumpArtId kFieldIconArt = 253;
constexpr GumpArtId kFigureBackdropArt = 1800;
// For a woman the body is the art before and the shoes are the art after.
constexpr GumpArtId kHumanBodyArt = 1889;
constexpr GumpArtId kElfBodyArt = 1894;
constexpr GumpArtId kShoesArt = 1890;
constexpr GumpArtId kPantsArt = 1848;
constexpr GumpArtId kSkirtArt = 1892;
constexpr GumpArtId kShirtArt = 1849;
constexpr GumpArtId kBlouseArt = 1812;

constexpr int kBeardTooltip = 100037;
constexpr int kPantsTooltip = 100041;
constexpr int kSkirtTooltip = 100042;

Point RowPlace(Point frame, int row)
{
    return frame + kFirstRow + Point{0, row * kRowStep};
}

} // namespace

CLooksEditor::CLooksEditor(Point at, const Looks& looks) : CControl(at, kEditorSize), looks_(looks)
{
    opaque = false;
    hitShape = HitShape::Rectangle;
    hairField_ = &AddStyleField(0, "Hair Style", 9, 100036, &Looks::hairIndex);
    beardField_ = &AddStyleField(1, "Facial Hair Style", 1, kBeardTooltip, &Looks::beardIndex);
    AddColourRow(&Looks::skinHue, 100039, HuePalette::HumanSkin, HuePalette::ElfSkin);
    // A race change leaves the clothes alone. The hair rows then move up, because a row's place is
    // the number of rows added before it.
    if (!looks_.changingRace) {
        AddColourRow(&Looks::shirtHue, 100040, HuePalette::Cloth, HuePalette::Cloth);
        AddColourRow(&Looks::pantsHue, kPantsTooltip, HuePalette::Cloth, HuePalette::Cloth);
    }
    AddColourRow(&Looks::hairHue, 100035, HuePalette::HumanHair, HuePalette::ElfHair);
    AddColourRow(&Looks::beardHue, kBeardTooltip, HuePalette::HumanHair, HuePalette::HumanHair);
    // Reads both fields and all the rows, so it must follow them. It also replaces the hues of the
    // given Looks with those the pickers start on.
    RedrawPreview();
}

// The field's number is the index of a style and its text the style's name. The member pointer
// says which index a change writes, so hair and beard share this code.
CFramedInputControl& CLooksEditor::AddStyleField(int row, std::string_view label, int font, int tooltipNumber,
                                                 int Looks::*index)
{
    const Point at = RowPlace(kLeftFrame, row);
    auto& caption = Add<CLabelGump>(at, label, GumpFont::Ascii(9, kLoginLabelHue));
    // RedrawPreview hides the beard's caption together with its field, so this one is kept.
    if (index == &Looks::beardIndex)
        beardLabel_ = &caption;
    auto& field = Add<CFramedInputControl>(
        at + kBelowLabel, kFieldSize,
        InputOptions{.mode = InputMode::Picker, .font = GumpFont::Ascii(font), .focusable = false, .margin = {5, 5}});
    field.icon = kFieldIconArt;
    field.tooltip = caption.tooltip = tooltipNumber;
    field.onPicked = [this, &field] { OnStaticFieldClicked(field); };
    field.onChanged = [this, &field, index] {
        looks_.*index = static_cast<int>(field.Number());
        RedrawPreview();
    };
    return field;
}

// Each row is a label that opens a picker. The label's handler keeps the row's number, not a
// reference, because colours_ may move its elements as later rows are added.
void CLooksEditor::AddColourRow(HueId Looks::*hue, int tooltipNumber, HuePalette human, HuePalette elf)
{
    const std::size_t row = colours_.size();
    auto& label = Add<CPanelChoiceGump>(RowPlace(kRightFrame, static_cast<int>(row)), Size{130, 40});
    label.tooltip = tooltipNumber;
    label.onPressed = [this, row] {
        // Looked up at the press, so the label opens the picker of the race that is set by then.
        CHueControl& picker = PickerOf(colours_[row]);
        picker.visible = true;
        picker.BringToFront(true);
    };
    CHueControl& humanPicker = AddPicker(human, tooltipNumber);
    // When both races use one palette they share one picker, and its hue survives a change of
    // race.
    colours_.push_back({hue, &label, &humanPicker, elf == human ? &humanPicker : &AddPicker(elf, tooltipNumber)});
}

CHueControl& CLooksEditor::AddPicker(HuePalette palette, int tooltipNumber)
{
    // All pickers lie on the same area over the labels, hidden until a label brings its own to the
    // front.
    auto& picker = Add<CHueControl>(kPickerArea.Origin(), kPickerArea.GetSize(), palette);
    picker.visible = false;
    picker.tooltip = tooltipNumber;
    picker.onChanged = [this] { RedrawPreview(); };
    return picker;
}

void CLooksEditor::OnStaticFieldClicked(CFramedInputControl& field)
{
    const bool beards = &field == beardField_;
    auto& list = OpenGump<FramedListBox>(field.LocalToScreen({beards ? 3 : 0, 0}), Size{beards ? 170 : 130, 4}, field,
                                         kListFrameArt, GumpFont::Ascii(1));
    // The index also counts the styles that may not be worn, since it has to match the full table:
    // if style 1 is barred, the list offers 0, 2, 3 and so on.
    for (std::uint32_t index = 0; const HairStyle& style : beards ? Looks::BeardStyles() : looks_.HairStyles()) {
        if (looks_.MayWear(style))
            list.AddItem(index, style.name);
        ++index;
    }
    list.OnMouseDrag(list.ScreenToLocal(GetCursorPosition()));
}

void CLooksEditor::SetGender(bool female)
{
    looks_.female = female;
    RedrawPreview();
}

void CLooksEditor::SetRace(bool elf)
{
    if (looks_.elf == elf)
        return;
    looks_.elf = elf;
    // The clothes' pickers serve both races and stay open.
    for (const ColourRow& row : colours_) {
        // Hides the picker of the race just left. The beard's picker is shared as well, but it is
        // closed on turning to an elf.
        if (row.humanPicker != row.elfPicker || (elf && row.hue == &Looks::beardHue))
            (elf ? row.humanPicker : row.elfPicker)->visible = false;
    }
    RedrawPreview();
}

std::string_view CLooksEditor::NameOf(const ColourRow& row) const
{
    if (row.hue == &Looks::skinHue)
        return "Skin Tone";
    if (row.hue == &Looks::shirtHue)
        return "Shirt Color";
    if (row.hue == &Looks::pantsHue)
        return looks_.female ? "Skirt Color" : "Pants Color";
    return row.hue == &Looks::hairHue ? "Hair Color" : "Facial Hair Color";
}

void CLooksEditor::RedrawPreview()
{
    // Comes first, because the styles on offer depend on race and gender and the fields below must
    // show the corrected one.
    looks_.CorrectHair();
    hairField_->SetNumber(looks_.hairIndex);
    hairField_->SetText(looks_.Hair().name);
    beardField_->SetNumber(looks_.beardIndex);
    beardField_->SetText(looks_.Beard().name);
    beardField_->visible = beardLabel_->visible = looks_.MayHaveBeard();
    for (const ColourRow& row : colours_) {
        // After SetRace this reads the other picker, which brings back the hue last picked for
        // that race.
        looks_.*row.hue = PickerOf(row).ChosenHue();
        row.label->visible = row.hue != &Looks::beardHue || looks_.MayHaveBeard();
        // The name of a row can change with the gender, from Pants Color to Skirt Color, so the
        // label's single entry is replaced each time.
        row.label->ClearChoices();
        row.label->AddChoice({.name = UniStrFromAscii(NameOf(row)), .hue = kLoginLabelHue});
        if (row.hue == &Looks::pantsHue)
            row.label->tooltip = looks_.female ? kSkirtTooltip : kPantsTooltip;
    }
    Redraw();
}

void CLooksEditor::Paint(Surface canvas)
{
    DrawGumpArtFrameRect(canvas, Rect::At(kLeftFrame, kFrameSize), kFrameArt);
    DrawGumpArtFrameRect(canvas, Rect::At(kRightFrame, kFrameSize), kFrameArt);
    DrawGumpArt(canvas, kFigure, kFigureBackdropArt);
    // A woman's body is one art lower: 1889 becomes 1888 and 1894 becomes 1893. If the body's art
    // has no width, the clothes and the hair are left out with it.
    if (const GumpArtId body = (looks_.elf ? kElfBodyArt : kHumanBodyArt) - looks_.female;
        GetGumpArtSize(body).width > 0)
        PaintFigure(canvas, body);
    for (const ColourRow& row : colours_) {
        // Each visible label gets a swatch in the first colour of its hue; a hidden beard row gets
        // none.
        if (row.label->visible)
            canvas.Fill(Rect::At(row.label->Position() + kBelowLabel, kFieldSize),
                        GetHue(looks_.*row.hue).colours.front());
    }
}

// Paints from back to front at one shared place: body, shoes, legs, top, hair, beard. A later
// layer covers an earlier one, so the order matters.
void CLooksEditor::PaintFigure(Surface canvas, GumpArtId body) const
{
    const auto draw = [canvas](GumpArtId layer, HueId hue) {
        // A style may have no art, in which case nothing is drawn for it.
        if (layer != 0)
            DrawGumpArt(canvas, kFigure, layer, KeyedHueOp(hue));
    };
    draw(body, looks_.skinHue);
    if (!looks_.changingRace) {
        // The shoes take hue 0, as no row of the editor colours them.
        draw(kShoesArt + looks_.female, 0);
        draw(looks_.female ? kSkirtArt : kPantsArt, looks_.pantsHue);
        draw(looks_.female ? kBlouseArt : kShirtArt, looks_.shirtHue);
    }
    draw(looks_.female ? looks_.Hair().femaleArt : looks_.Hair().maleArt, looks_.hairHue);
    if (looks_.MayHaveBeard())
        draw(looks_.Beard().maleArt, looks_.beardHue);
}

ButtonArts GetGenderArts(bool female)
{
    return female ? ButtonArts{1805, 1807, 1806} : ButtonArts{1808, 1810, 1809};
}

ButtonArts GetRaceArts(bool elf)
{
    return elf ? ButtonArts{1797, 1799, 1798} : ButtonArts{1794, 1796, 1795};
}
