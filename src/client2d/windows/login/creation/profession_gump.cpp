/*
 * Leads the player through pages of professions, or lets them set stats and skills by hand, and
 * stores the outcome in CreationValues before the appearance step opens. Presets and the custom
 * page fill the same sliders and skill ids, so both leave through Next and its check for three
 * different skills. ShowPage and ShowCustomPage first call ClearPage, so no id carries over from
 * one page to another. The customProfession flag in CreationValues says which kind of page is up,
 * and Paint and Back depend on it.
 */
#include "client2d/windows/login/creation/profession_gump.h"

#include <utility>

#include "client2d/ui/controls/choice_list.h"
#include "client2d/ui/pieces/pictures.h"
#include "client2d/windows/login/character_list_gump.h"
#include "client2d/windows/login/creation/appearance_gump.h"
#include "client2d/windows/login/main_menu_gump.h"
#include "data/cliloc.h"
#include "data/skill_names.h"
#include "data/string_table.h"
#include "data/strings.h"
#include "pixels/gump_background.h"
#include "platform/window.h"
#include "session/creation/creation.h"

namespace {

constexpr MessageId kTitleMessage = 3000326;
constexpr MessageId kCustomDescription = 1061226;
constexpr GumpArtId kCustomIconArt = 5504;
// Two after the plain icon, whereas an entry's lit icon is the art right after its own.
constexpr GumpArtId kLitCustomIconArt = 5506;
constexpr GumpArtId kFieldFrameArt = 3000;
constexpr GumpArtId kHeaderArt = 1419;
constexpr GumpArtId kPlateArt = 1417;
constexpr GumpArtId kPlateEmblemArt = 5546;
constexpr GumpArtId kUpOneLevelArt = 5545;

constexpr std::string_view kStatNames[] = {"Strength", "Dexterity", "Intelligence"};
constexpr GumpFont kValueFont = GumpFont::Ascii(1, 1);

const ProfessionList& GetProfessions()
{
    return CreationValues::Get().professions;
}

void ReportMissingProfession(const std::string& name)
{
    ShowMessageBox(Format("Couldn't find Profession %s in profession.txt.  Please insure that KR is fully installed "
                          "on your computer.",
                          UniStrToUtf8(UniStrFromAscii(name)).c_str()),
                   "Profession Gump");
}

} // namespace

CProfessionButtonGump::CProfessionButtonGump(Point at, const ProfessionEntry* entry, GumpAction action)
    : CButtonGump(at, Size{195, 60}, std::move(action)), icon_(entry ? entry->art : kCustomIconArt),
      litIcon_(entry ? entry->art + 1 : kLitCustomIconArt)
{
    // The texts come from the entry that the list finds under this id. If it finds none, the
    // button shows the custom texts but keeps the icon of the entry it was given.
    const ProfessionEntry* named = entry ? GetProfessions().FindById(entry->id) : nullptr;
    label_ = named ? GetClilocString(named->nameMessage) : GetTableString("professn", 0);
    description_ = GetClilocString(named ? named->descriptionMessage : kCustomDescription, true);
}

void CProfessionButtonGump::Paint(Surface canvas)
{
    DrawGumpArtFrameRect(canvas, Rect::At({10, 13}, {175, 34}), kFieldFrameArt);
    DrawGumpArt(canvas, {130, 0}, IsDown() ? litIcon_ : icon_);
    GumpFont::Unicode(0, kOpaqueBlack).DrawWrapped(canvas, {17, 20}, label_, 145);
}

// The starting values also fix the sum that each group keeps: 60 + 10 + 10 = 80 for the stats and
// 50 + 50 + 0 = 100 for the skills.
CProfessionGump::CProfessionGump()
    : stats_(*this, {160, 191}, {10, 60}, {60, 10, 10}), skills_(*this, {340, 201}, {0, 50}, {50, 50, 0})
{
    // Must run before ShowPage reads the professions.
    LoadProfessionFile();
    AddLoginScreenButtons(*this);
    // A field of 400 x 30 at (155, 124), whose text starts at its margins.
    Add<CLabelGump>({158, 126}, UniStrToAscii7(GetClilocString(kTitleMessage)), kLoginHeadingFont,
                    LabelLayout{.width = 394});
    // The category is read at the click. At the top level and on the custom page it is null, so
    // the button then shows the top level.
    Add<CButtonGump>({231, 51}, GetGumpArtSize(kUpOneLevelArt),
                     [this] { ShowPage(category_ ? GetProfessions().FindParent(*category_) : nullptr); });
    AddSkillChoices();
    AddNextArrow([this] { Next(); });
    AddBackArrow([this] { Back(); });
    // Hides the custom controls through their pointers, so all of them must exist by now.
    ShowPage(nullptr);
}

void CProfessionGump::AddSkillChoices()
{
    for (int skill = 0; skill < kSkillCount; ++skill) {
        skillFields_[skill] = &AddChoiceField(*this, {340, 171 + skill * CSliderGroup::kRowStep}, {175, 25}, 1);
        // One list serves the three fields, and skillBeingChosen_ remembers which of them opened
        // it.
        skillFields_[skill]->onPressed = [this, skill] {
            skillBeingChosen_ = skill;
            skillList_->visible = true;
        };
    }
    skillList_ = &Add<CScrollChoiceGump>({320, 168}, Size{200, 215}, kFieldFrameArt);
    skillList_->inGameArea = false;
    skillList_->closesOnRightClick = false;
    skillList_->SetFont(9);
    // Sorted by name for the player, while each choice carries the skill's own number as its id.
    for (const int skill : SkillNames::Get().alphabetical) {
        if (IsCreationSkill(skill))
            skillList_->AddChoice({static_cast<std::uint32_t>(skill), UniStrFromAscii(GetSkillEntry(skill).name)});
    }
    skillList_->onChosen = [this](const Choice& skill) {
        skillList_->visible = false;
        skillIds_[skillBeingChosen_] = static_cast<int>(skill.id);
        skillFields_[skillBeingChosen_]->SetText(skill.name);
    };
}

void CProfessionGump::AddProfessionButton(const ProfessionEntry* entry)
{
    const int index = static_cast<int>(buttons_.size());
    // Two columns filled row by row: button 0 is at (135, 155), button 1 at (330, 155) and button
    // 2 at (135, 225).
    const Point at{index % 2 == 0 ? 135 : 330, 155 + 70 * (index / 2)};
    // The action keeps a pointer into the profession list, so the entries must stay where they are
    // while the page is up.
    buttons_.push_back(&Add<CProfessionButtonGump>(at, entry, [this, entry] {
        if (entry == nullptr)
            ShowCustomPage();
        else if (entry->category)
            ShowPage(entry);
        else
            ChoosePreset(*entry);
    }));
}

void CProfessionGump::SetCustomControlsVisible(bool shown)
{
    CreationValues::Get().customProfession = shown;
    for (int row = 0; row < kSkillCount; ++row)
        stats_[row].visible = skills_[row].visible = skillFields_[row]->visible = shown;
    // Stays hidden on the custom page too, until a skill field is pressed.
    skillList_->visible = false;
    Redraw();
}

void CProfessionGump::ClearPage()
{
    // Often runs from a click on one of these buttons. The vector is emptied before the first
    // Close, so it does not hold on to closed buttons.
    for (CGump* button : std::exchange(buttons_, {}))
        button->Close();
    // Three equal ids fail the check in Next, so the arrow is refused on a page where no skill has
    // been chosen.
    skillIds_ = {};
    professionId_ = 0;
}

void CProfessionGump::ShowPage(const ProfessionEntry* category)
{
    ClearPage();
    SetCustomControlsVisible(false);
    category_ = category;
    if (category == nullptr) {
        for (const ProfessionEntry& entry : GetProfessions().Entries()) {
            if (entry.topLevel)
                AddProfessionButton(&entry);
        }
        // The custom profession comes after the top level entries and is offered on no other page.
        AddProfessionButton(nullptr);
        return;
    }
    for (const std::string& name : category->children) {
        const ProfessionEntry* child = GetProfessions().FindByName(name);
        // Stops at the first unknown name; the buttons added before it stay.
        if (child == nullptr)
            return ReportMissingProfession(name);
        AddProfessionButton(child);
    }
}

// Rebalancing from slider 0 keeps the first value and fits the others to the sum. Stats left at
// 45, 35 and 10 add up to 90; the last is already at its minimum of 10, so they become 45, 25 and
// 10.
void CProfessionGump::ShowCustomPage()
{
    ClearPage();
    SetCustomControlsVisible(true);
    // A preset that was refused may have left any sums behind.
    stats_.Rebalance(0);
    skills_.Rebalance(0);
    for (CFramedInputControl* field : skillFields_)
        field->SetText("Click here");
}

void CProfessionGump::ChoosePreset(const ProfessionEntry& entry)
{
    const int stats[] = {entry.strength, entry.dexterity, entry.intelligence};
    for (int row = 0; row < kSkillCount; ++row) {
        // A preset with fewer than three skills is filled up with default ones.
        const auto skill = row < std::ssize(entry.skills) ? entry.skills[row] : ProfessionEntry::Skill{};
        // Sets each slider by itself, without the group's rebalancing, so a preset need not add up
        // to the group's sum. The slider's range still applies: a skill above 50 is stored as 50.
        stats_[row].SetValue(stats[row]);
        skills_[row].SetValue(skill.value);
        skillIds_[row] = skill.id;
    }
    professionId_ = entry.id;
    // A preset takes the same check as a custom choice. If it is refused, the page stays up.
    Next();
}

void CProfessionGump::StoreCreationValues()
{
    // The slider values fit a byte, as the ranges end at 60 and 50.
    const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
    NewCharacter& character = CreationValues::Get().character;
    character.profession = byte(professionId_);
    character.strength = byte(stats_[0].Value());
    character.dexterity = byte(stats_[1].Value());
    character.intelligence = byte(stats_[2].Value());
    for (int row = 0; row < kSkillCount; ++row)
        character.skills[row] = {byte(skillIds_[row]), byte(skills_[row].Value())};
}

void CProfessionGump::Next()
{
    if (skillIds_[0] == skillIds_[1] || skillIds_[0] == skillIds_[2] || skillIds_[1] == skillIds_[2]) {
        ShowNotice("You must have three unique skills chosen!");
        return;
    }
    StoreCreationValues();
    // Hidden rather than closed, so the sliders and the chosen skills are kept.
    Hide();
    OpenGump<CCharCreationGump>();
}

void CProfessionGump::Back()
{
    // The first step back from the custom page leads to the top level and clears the flag there,
    // so the next one leaves the gump. From a category Back leaves at once; going up a level is
    // the other button's task.
    if (CreationValues::Get().customProfession) {
        ShowPage(nullptr);
        return;
    }
    Close();
    // Without a list of characters to return to, the way back is a new login for the shard list.
    if (CLoginGump* characters = FindGump<CLoginGump>(); characters != nullptr && characters->GetCharacterCount() > 0)
        characters->Show();
    else
        ReloginForShardList(*this);
}

void CProfessionGump::Paint(Surface canvas)
{
    DrawGumpArtFrameRect(canvas, Rect::At({100, 80}, {470, 372}), kLoginFrameArt);
    DrawGumpArt(canvas, {213, 57}, kHeaderArt);
    DrawGumpArt(canvas, {290, 44}, kPlateArt);
    DrawGumpArt(canvas, {299, 53}, kPlateEmblemArt);
    if (!CreationValues::Get().customProfession)
        return;
    // The numbers are painted here and not by the sliders, which is why a slider group redraws its
    // owner after each change.
    for (int row = 0; row < kSkillCount; ++row) {
        const int down = row * CSliderGroup::kRowStep;
        kValueFont.DrawOnLine(canvas, {160, 181 + down}, UniStrFromAscii(kStatNames[row]));
        kValueFont.DrawOnLine(canvas, {285, 181 + down}, IntToUniStr(stats_[row].Value()));
        kValueFont.DrawOnLine(canvas, {495, 211 + down}, IntToUniStr(skills_[row].Value()));
    }
}
