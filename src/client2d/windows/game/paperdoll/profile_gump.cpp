/*
 * Shows a character's profile in three parts: its title, the player's text and the server's fixed
 * lines. The middle part can be edited only when the profile belongs to the player, which is
 * settled once in the constructor. Closing the window is what sends the text, and there is no
 * separate save.
 */
#include "client2d/windows/game/paperdoll/profile_gump.h"

#include "client2d/ui/controls/scroll_bar.h"
#include "client2d/ui/html/html_view.h"
#include "client2d/ui/pieces/pictures.h"
#include "client2d/windows/window_kinds.h"
#include "net/requests/text_requests.h"
#include "settings/window_settings.h"
#include "world/objects/world_objects.h"

namespace {

constexpr GumpArtId kProfileArt = 2025;
constexpr int kLeft = 30;
constexpr int kTextWidth = 260;
constexpr unsigned kPlain = HtmlFlag::PlainText | HtmlFlag::NoBackground;

Pixel ToInk(int colour)
{
    // Keeps the setting within the colour bits and raises it to at least kOpaqueBlack, so that a
    // setting of 0 gives black ink.
    return std::max(static_cast<Pixel>(colour & kWhite), kOpaqueBlack);
}

} // namespace

CProfileGump::CProfileGump(const CharacterProfile& profile)
    : CWindowGump({}, kProfileArt), editable_(profile.mobile == GetPlayer().GetSerial())
{
    kind = WindowKind::Profile;
    owner = profile.mobile;
    const Pixel headingInk = ToInk(WindowSettings::Get().profileColor1);

    Add<CLabelGump>({kLeft, 34}, profile.title, GumpFont::Unicode(0, headingInk),
                    LabelLayout{.width = kTextWidth, .cut = true});
    text_ = &Add<CHtmlView>({kLeft, 62}, Size{kTextWidth, 160}, editable_ ? kPlain : kPlain | HtmlFlag::ReadOnly);
    text_->SetText(profile.text, ToInk(WindowSettings::Get().profileColor2));
    text_->placeholder = false;
    // The server's own lines are few, but their scroll bar needs its room.
    Add<CHtmlView>({kLeft, 234}, Size{kTextWidth, CScrollBarControl::MinimumHeight()}, kPlain | HtmlFlag::ReadOnly)
        .SetText(profile.fixedText, headingInk);
}

void CProfileGump::OnClose()
{
    // The text is sent at each close, whether or not it was changed.
    if (editable_)
        SendPacket(BuildProfilePacket(owner, text_->GetText()));
}
