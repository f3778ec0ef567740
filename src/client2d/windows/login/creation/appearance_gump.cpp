/*
 * Collects the name, gender, race and looks of a new character and passes them to the next step of
 * creation. The looks live in the editor; the option marks only mirror them and are redrawn by
 * UpdateMarks after each choice. Submitting checks and stores the name and looks, then opens the
 * city map for a custom profession or submits at once with a random city. Going back returns to
 * the profession window.
 */
#include "client2d/windows/login/creation/appearance_gump.h"

#include "client2d/ui/controls/input_control.h"
#include "client2d/windows/login/creation/city_map_gump.h"
#include "client2d/windows/login/creation/profession_gump.h"
#include "client2d/windows/window_kinds.h"
#include "pixels/gump_art.h"
#include "session/creation/creation.h"

namespace {

constexpr std::uint32_t kLongestName = 16;

struct Ornament {
    Point at;
    GumpArtId art;
};
/// The heading over the name, and the three pieces of the bar behind it.
constexpr Ornament kNameOrnaments[] = {{{280, 53}, 1801}, {{240, 73}, 1802}, {{247, 73}, 1803}, {{463, 73}, 1804}};

} // namespace

CCharCreationGump::CCharCreationGump()
{
    kind = WindowKind::CharacterCreation;
    raisable = false;
    editor_ = &Add<CLooksEditor>({82, 98}, Looks{});
    name_ = &Add<InputControl>({250, 63}, Size{210, 30},
                               InputOptions{.maximum = kLongestName,
                                            .font = GumpFont::Ascii(5),
                                            .filter = InputFilter::NameCharacters,
                                            .margin = {7, 2}});
    name_->hitShape = HitShape::Rectangle;
    name_->tooltip = 100043;
    // The flag serves as the array index and as the value to choose: index 1 holds the marks for
    // female and elf, index 0 those for the alternatives.
    for (const bool second : {false, true}) {
        const int y = second ? 455 : 435;
        genderMarks_[second] =
            &AddOption({425, y}, GetGenderArts(second), kGenderTooltip, [this, second] { ChooseGender(second); });
        raceMarks_[second] =
            &AddOption({180, y}, GetRaceArts(second), GetRaceTooltip(second), [this, second] { ChooseRace(second); });
    }
    // Has to follow the loop, since the mark pointers are null until then.
    UpdateMarks();
    AddNextArrow([this] { SubmitCharacterAppearance(); }, 100045);
    AddBackArrow([this] { ReturnToProfessionGump(); }, 100044);
    AddLoginScreenButtons(*this);
}

CButtonGump& CCharCreationGump::AddOption(Point at, ButtonArts word, int tooltipNumber, const GumpAction& choose)
{
    // Word and mark are separate buttons with the same action and tooltip, the word 20 pixels to
    // the right of the mark.
    auto& label = Add<CButtonGump>(at + Point{20, 0}, word, choose);
    auto& mark = Add<CButtonGump>(at, GetMarkArts(false), choose);
    label.tooltip = mark.tooltip = tooltipNumber;
    return mark;
}

void CCharCreationGump::UpdateMarks()
{
    for (const bool second : {false, true}) {
        // Exactly one mark of each pair matches. If female is true, mark 1 gets art 1895 and mark
        // 0 gets 1896.
        genderMarks_[second]->SetArts(GetMarkArts(GetLooks().female == second));
        raceMarks_[second]->SetArts(GetMarkArts(GetLooks().elf == second));
    }
}

void CCharCreationGump::ChooseGender(bool female)
{
    // The editor changes first, because UpdateMarks reads the looks back from it.
    editor_->SetGender(female);
    UpdateMarks();
}

void CCharCreationGump::ChooseRace(bool elf)
{
    editor_->SetRace(elf);
    UpdateMarks();
}

void CCharCreationGump::SubmitCharacterAppearance()
{
    std::string name = name_->Text();
    // Drops trailing spaces only: in "Ann  " the last other character is at 2, so erasing starts
    // at 3. For an empty or blank name the search gives npos, and npos + 1 wraps to 0, which
    // clears everything.
    name.erase(name.find_last_not_of(' ') + 1);
    // Puts the trimmed name back in the field, so the player sees exactly what is checked and
    // stored.
    name_->SetText(name);
    if (const std::string_view problem = FindNameProblem(name); !problem.empty()) {
        ShowNotice(problem);
        return;
    }
    // Hides instead of closing, as the city map is given a reference to this window.
    Hide();
    // Must come before either branch, so that the name and looks are stored when the creation is
    // submitted.
    StoreNameAndLooks(name, GetLooks());
    if (CreationValues::Get().customProfession)
        OpenGump<CFullMapGump>(*this);
    else
        SubmitCreation(PickRandomCity());
}

void CCharCreationGump::ReturnToProfessionGump()
{
    Close();
    // With a custom profession the earlier window is shown again as it was left. Otherwise any
    // existing one is closed and a new one opened, so two never stand side by side.
    if (CProfessionGump* custom = FindGump<CProfessionGump>(); custom && CreationValues::Get().customProfession) {
        custom->Show();
    } else {
        CloseGumps<CProfessionGump>();
        OpenGump<CProfessionGump>();
    }
}

void CCharCreationGump::Paint(Surface canvas)
{
    for (const Ornament& ornament : kNameOrnaments)
        DrawGumpArt(canvas, ornament.at, ornament.art);
}

void CCharCreationGump::TakeKeyboard()
{
    name_->Focus();
}

ButtonArts GetMarkArts(bool chosen)
{
    const GumpArtId mark = chosen ? 1895 : 1896;
    return {mark, mark};
}
