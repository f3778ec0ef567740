/*
 * Puts the looks editor in a window and sends the server the outcome. Both ways out send a race
 * change packet and then close: the arrow with the looks, a right click with none. Gender and race
 * are fixed when the window opens, so they are shown as plain words.
 */
#include "client2d/windows/login/creation/race_change_gump.h"

#include "client2d/ui/pieces/pictures.h"
#include "client2d/windows/login/creation/looks_editor.h"
#include "client2d/windows/login/login_step.h"
#include "net/network.h"
#include "net/requests/login_requests.h"

namespace {

constexpr GumpArtId kFrameArt = 3600;
constexpr GumpArtId kHeadingArt = 1897;
constexpr int kFirstHumanHair = 1;
constexpr int kFirstElfHair = 2;

// The words come as button arts, so a disabled button without an action serves as a label.
void AddWord(CGump& window, Point at, ButtonArts word, int tooltipNumber)
{
    auto& label = window.Add<CButtonGump>(at, word, GumpAction());
    label.SetDisabled(true);
    label.tooltip = tooltipNumber;
}

} // namespace

CRaceChangeGump::CRaceChangeGump(bool female, bool elf) : CWindowGump({}, Size{594, 400})
{
    hitShape = HitShape::Rectangle;
    closable = false;
    Add<CPanelGump>({}, GetSize(), kFrameArt);
    editor_ = &Add<CLooksEditor>(
        {27, 18},
        Looks{.female = female, .elf = elf, .changingRace = true, .hairIndex = elf ? kFirstElfHair : kFirstHumanHair});
    Add<CPictureGump>({213, 18}, kHeadingArt);
    AddWord(*this, {425, 360}, GetGenderArts(female), kGenderTooltip);
    AddWord(*this, {95, 360}, GetRaceArts(elf), GetRaceTooltip(elf));
    Add<CButtonGump>({550, 360}, kNextArrowArts, [this] { SubmitRaceChange(); }).tooltip = 100045;
}

void CRaceChangeGump::SubmitRaceChange()
{
    // A reference into the editor, so the packet is built before the window closes.
    const Looks& looks = editor_->GetLooks();
    SendPacket(BuildRaceChangePacket(
        NewLooks{looks.skinHue, looks.Hair().item, looks.hairHue, looks.Beard().item, looks.beardHue}));
    Close();
}

void CRaceChangeGump::Cancel()
{
    SendPacket(BuildRaceChangePacket(std::nullopt));
    Close();
}
