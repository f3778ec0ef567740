/*
 * Shows the starting cities as a list and as marks on a map, and keeps the two in step through one
 * chosen row. A click on either ends in Choose, which rebuilds the list and swaps the marks' arts.
 * The next arrow turns the row into an entry of cities_ and submits it.
 */
#include "client2d/windows/login/creation/city_map_gump.h"

#include "client2d/ui/controls/choice_list.h"
#include "client2d/ui/pieces/pictures.h"
#include "client2d/windows/login/creation/appearance_gump.h"
#include "session/creation/creation.h"
#include "session/login/login_data.h"

namespace {

constexpr GumpArtId kMapArt = 5528;
constexpr Point kMapPlace{86, 84};
/// From the map's corner.
constexpr Point kMarkPlaces[] = {{160, 156}, {122, 128}, {196, 130}, {118, 190}, {228, 226},
                                 {268, 252}, {200, 78},  {84, 70},   {70, 246}};
constexpr GumpArtId kListFrameArt = 3500;
constexpr HueId kChosenHue = 35;

} // namespace

CFullMapGump::CFullMapGump(CLoginStepGump& previous) : previous_(&previous), cities_(ListStartingCities())
{
    Add<CLabelGump>({kMapPlace.x, 58}, "Where will you set out from?", GumpFont::Ascii(4, kLoginLabelHue));
    Add<CPictureGump>(kMapPlace, kMapArt);
    // Row, mark and list entry share one number, so marks_[2] and cities_[2] are the same city.
    // Cities past the last mark place are reachable through the list alone.
    for (std::size_t row = 0; row < std::min(cities_.size(), std::size(kMarkPlaces)); ++row)
        marks_.push_back(
            &Add<CButtonGump>(kMapPlace + kMarkPlaces[row], GetMarkArts(false), [this, row] { Choose(row); }));
    list_ = &Add<CScrollChoiceGump>({432, kMapPlace.y}, Size{204, 340}, kListFrameArt);
    list_->inGameArea = false;
    list_->closesOnRightClick = false;
    list_->SetFont(8);
    list_->onChosen = [this](const Choice& city) { Choose(city.id); };
    AddNextArrow([this] { OnEnter(); }, 100046);
    AddBackArrow([this] { OnEscape(); }, 100044);
    AddLoginScreenButtons(*this);
    // Needs the list and the marks, so it comes last.
    Choose(0);
}

void CFullMapGump::Choose(std::size_t row)
{
    chosen_ = row;
    // An entry gets its hue when it is added, so moving the highlight means filling the list anew.
    list_->ClearChoices();
    for (std::uint32_t each = 0; each < cities_.size(); ++each) {
        const std::string& label = LoginData::Get().cities.at(cities_[each]).label;
        list_->AddChoice({each, UniStrFromAscii(label), each == chosen_ ? kChosenHue : HueId{0}});
        if (each < marks_.size())
            marks_[each]->SetArts(GetMarkArts(each == chosen_));
    }
}

void CFullMapGump::OnEnter()
{
    Hide();
    // The row is not what gets submitted: with cities_ holding 0, 3 and 5, row 1 sends 3. Without
    // cities chosen_ is still 0 and would index an empty vector, hence the -1.
    SubmitCreation(cities_.empty() ? -1 : cities_[chosen_]);
}

void CFullMapGump::OnEscape()
{
    Close();
    if (previous_)
        previous_->Show();
}
